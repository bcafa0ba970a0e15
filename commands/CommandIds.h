// The ids of the main frame's commands: its menu items and submenus, popup-menu items, tools and
// side-panel buttons, named once for every table and test that refers to them. Window-free, so
// the command tables of commands/ name them as the menus and routes of app/ do.
#pragma once

enum CommandId {
    // Menu "Datei"
    NewId = 5002,
    OpenId = 5000,
    SaveId = 5003,
    SaveAsId = 5004,
    LoadSettingsFromFileId = 10434,
    SaveAsModelId = 10025,
    SavePictureId = 10209,
    // Not the toolkit's own quit id, with which the toolkit shows its Ctrl+Q beside "Ende"; here
    // Ctrl+Q starts recording the view.
    QuitId = 10460,

    // Menu "Bearbeiten"
    UndoId = 5007,
    RedoId = 5008,
    DeleteSelectionMenuId = 5038,
    HideSelectionMenuId = 10127,
    SelectAllId = 5037,
    NameObjectId = 10128,
    ShowHiddenId = 10129,
    CopyPictureId = 5032,
    BindPointMenuId = 10039,
    UnbindPointMenuId = 10041,
    SortTreeByTypeId = 10070,

    // Menu "Neues Objekt"
    RepeatConstructionId = 10010,
    NormalId = 10364,
    ParallelId = 10365,
    IntersectObjectsId = 10366,
    PointSubmenuId = 10056,
    LineSubmenuId = 10162,
    PlaneSubmenuId = 10111,
    SegmentId = 10003,
    TriangleId = 10000,
    ParallelogramId = 10163,
    CircleSubmenuId = 10164,
    SphereSubmenuId = 10001,
    LocusLineSubmenuId = 10002,
    LocusSurfaceSubmenuId = 10165,
    VectorSubmenuId = 10166,
    TransformSubmenuId = 10167,
    InsertModelId = 10168,
    GeneralIntersectionSubmenuId = 10343,

    // Submenu "Punkt"
    FreePointMenuId = 10007,
    IntersectTwoLinesId = 10152,
    IntersectLineCircleId = 10153,
    IntersectTwoCirclesId = 10154,
    IntersectLineSphereId = 10155,
    IntersectLinePlaneId = 10156,
    IntersectThreePlanesId = 10157,
    PointOnLineId = 10158,
    PointOnPlaneId = 10159,
    PointOnCircleId = 10160,
    PointOnSphereId = 10161,
    PointFromTermId = 10169,
    MappedPointId = 10170,
    MidpointId = 10207,
    IntersectLineParallelogramId = 10303,
    IntersectLineTriangleId = 10361,
    IntersectCircleSphereId = 10362,
    IntersectCirclePlaneId = 10384,
    VectorTipId = 10363,

    // Submenu "Gerade"
    LineThroughTwoPointsId = 10006,
    IntersectTwoPlanesId = 10005,
    PerpendicularOrParallelLineId = 10199,

    // Submenu "Ebene"
    PlaneThroughThreePointsId = 10173,
    PlaneFromPointAndNormalId = 10174,
    PerpendicularOrParallelPlaneId = 10175,
    PlaneFromPointAndDirectionsId = 10208,

    // Submenu "Kreis"
    CircleFromCentreBoundaryNormalId = 10176,
    CircleFromCentreBoundaryAxisId = 10177,
    CircleFromCentreRadiusVectorNormalId = 10178,
    CircleFromCentreBoundaryPlaneId = 10179,
    IntersectTwoSpheresId = 10180,
    IntersectSpherePlaneId = 10206,
    CircleFromCentreNormalRadiusId = 10450,

    // Submenu "Kugel"
    SphereFromCentreBoundaryId = 10181,
    SphereFromCentreRadiusVectorId = 10182,
    SphereFromCentreRadiusId = 10446,

    // Submenus "Ortslinie" and "Ortsflaeche"
    LocusLineOfDriverId = 10183,
    LocusLineOnCircleId = 10184,
    LocusSurfaceOnPlaneOrSphereId = 10185,
    LocusSurfaceOfTwoDriversId = 10186,
    LocusSurfaceOnSphereId = 10187,
    LocusSurfaceOfTracedCurveId = 10188,

    // Submenu "Vektor"
    VectorFromPointsId = 10189,
    VectorSumId = 10190,
    VectorDifferenceId = 10191,

    // Submenu "Abbildung"
    PointReflectionId = 10192,
    PlaneReflectionId = 10193,
    RotationByTwoVectorsId = 10194,
    RotationByVectorLengthId = 10195,
    RotationByTermId = 10196,
    TranslationId = 10197,
    LinearMapId = 10198,
    CentralProjectionMapId = 10122,
    ParallelProjectionMapId = 10123,
    LineReflectionId = 10451,
    DilationId = 10453,
    CompositionId = 10454,

    // Submenu "Schnitt"
    IntersectWithPlaneId = 10344,
    IntersectWithLineId = 10345,

    // Menu "Makro"
    MarkAsGivenId = 10046,
    AddRecursionId = 10052,
    MarkAsFinalId = 10053,
    EditMacroDescriptionId = 10332,
    PlayMacroId = 10047,
    ChooseMacroDirId = 10048,
    RefreshMacroMenuId = 10325,

    // Menu "Messen und Rechnen"
    LengthId = 10055,
    ScalarProductId = 10057,
    AngleTwoObjectsId = 10385,
    AngleThreePointsId = 10386,
    TermInputId = 10066,

    // Menu "Typische Aufgaben"
    LineParametricFormId = 10146,
    PlaneFormSubmenuId = 10226,
    PlaneParametricFormId = 10232,
    PlaneNormalFormId = 10233,
    PlaneCoordinateFormId = 10234,
    SphereEquationId = 10227,
    ParametricCurveId = 10228,
    HeightFunctionId = 10229,
    ParametricSurfaceId = 10230,
    InsertAxesId = 10276,
    InsertBasePlanesId = 10277,

    // Menu "Extras"
    StereoId = 10064,
    StereoModeSubmenuId = 10075,
    StereoAnaglyphId = 10076,
    StereoQuadBufferId = 10094,
    StereoHorizontalSplitId = 10095,
    StereoVerticalSplitId = 10096,
    ProjectionSubmenuId = 10009,
    ParallelProjectionId = 10069,
    CentralProjectionId = 10074,
    TwoDDisplayId = 10330,
    TwoDModeId = 10442,
    ImportExportSubmenuId = 10359,
    ExportGraphId = 10065,
    ExportCasId = 10328,
    ShowDescriptionId = 10356,
    ShowProtocolId = 10376,
    MathematicaImportId = 10278,
    ApproximateByPolynomialId = 10360,
    OptimizeId = 10031,
    NewSliderId = 10063,
    NewLightId = 10286,
    NewShadowId = 10285,
    GlobalShadowsId = 10012,
    NewAnimationId = 10287,
    ToggleAnimationsId = 10067,
    EditCustomToolbarId = 10419,
    FlyThroughId = 10211,
    HiddenToAuxiliaryId = 10327,
    GroupObjectsId = 10329,
    ToggleBlinkId = 10072,
    FixPointsId = 10367,
    SwitchLanguageId = 10024,
    SettingsId = 5022,

    // Menu "Hilfe"
    // Not the toolkit's own help id, with which the toolkit shows F1 beside "Anleitung"; here
    // F1 opens the page of the window that has the focus.
    HelpContentsId = 10461,
    HelpKeywordId = 10171,
    TutorialsSubmenuId = 10377,
    NavigationTutorialId = 10378,
    SelectionTutorialId = 10381,
    BasicConstructionsTutorialId = 10382,
    TetrahedronTutorialId = 10383,
    AboutId = 5014,

    // The object popup menu
    PopupHideId = 10201,
    PopupDeleteId = 10435,
    PopupNameId = 10202,
    PopupDescriptionId = 10203,
    PopupAuxiliaryId = 10326,
    PopupSettingsId = 10204,
    PopupColourAndTextureId = 10205,

    // The vector tool's and the general-intersection tool's popup menus
    VectorFromPointsVariantId = 10338,
    VectorSumVariantId = 10339,
    VectorDifferenceVariantId = 10340,
    CrossProductVariantId = 10341,
    IntersectWithPlaneVariantId = 10346,
    IntersectWithLineVariantId = 10347,

    // The main tool bar
    PointToolId = 10112,
    LineToolId = 10113,
    SegmentToolId = 10004,
    PlaneToolId = 10114,
    TriangleToolId = 10115,
    ParallelogramToolId = 10116,
    CircleToolId = 10117,
    SphereToolId = 10118,
    LocusSurfaceToolId = 10120,
    LocusCurveToolId = 10119,
    VectorToolId = 10121,
    GeneralIntersectionToolId = 10342,
    TransformToolId = 10124,
    ModelToolId = 10125,

    // The side tool bar
    NormalToolId = 10368,
    ParallelToolId = 10369,
    IntersectObjectsToolId = 10370,
    SliderToolId = 10371,
    BindPointToolId = 10372,
    UnbindPointToolId = 10373,
    GroupToolId = 10374,

    // The side panel's buttons
    PlaneButtonId = 10133,
    ParallelogramButtonId = 10134,
    TriangleButtonId = 10135,
    VectorButtonId = 10136,
    LineButtonId = 10137,
    SegmentsButtonId = 10212,
    DependentObjectsId = 10138,
    FreePointButtonId = 10139,
    SphereButtonId = 10140,
    CircleButtonId = 10141,
    ModelButtonId = 10142,
    NormalButtonId = 10143,
    LocusButtonId = 10144,
    VectorSumButtonId = 10015,
    VectorDifferenceButtonId = 10017,
    TransformButtonId = 10148,
    ColourButtonId = 10021,
    ThicknessButtonId = 10030,
    TextureButtonId = 10023,
    TextureCoordinatesButtonId = 10149,
    BindPointButtonId = 10097,
    UnbindPointButtonId = 10098,
    HideSelectedButtonId = 10150,
    DeleteSelectedId = 10018,

    // The ranges of the two tool popup menus' items.
    FirstVectorVariantId = VectorFromPointsVariantId,
    LastVectorVariantId = CrossProductVariantId,
    FirstIntersectionVariantId = IntersectWithPlaneVariantId,
    LastIntersectionVariantId = IntersectWithLineVariantId,
};

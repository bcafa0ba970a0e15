// Window, control and timer ids of the main frame that other windows and tests refer to.
#pragma once

enum FrameId {
    MainFrameId = 10042,
    ViewId = 10151,
    StatusBarId = 10020,
    MainToolBarId = 10029,
    SideToolBarId = 10019,
    UserToolBarPanelId = 10037,
    SidePanelId = 10016,
    TreeLayoutWindowId = 10011,
    ObjectTreeId = 10013,
    ObjectListId = 10130,
    GivenListId = 10131,
    RecursionListId = 10132,
    CommandLineId = 10010,
    RepeatConstructionId = 10010, // the check item; the command line's events are of other types
    DensitySpinId = 10008,
    AboutWindowId = 10019,
    OpenId = 5000,
    NewId = 5002,
    SaveId = 5003,
    SaveAsId = 5004,
    UndoId = 5007,
    RedoId = 5008,
    QuitId = 5006,
    LoadSettingsFromFileId = 10434,
    AboutId = 5014,
    ToggleAnimationsId = 10067,
    ToggleBlinkId = 10072,
    SwitchLanguageId = 10024,
    DeleteSelectedId = 10018,
    DependentObjectsId = 10138,
    SelectAllId = 5037,
    HideSelectionMenuId = 10127,
    ShowHiddenId = 10129,
    SortTreeByTypeId = 10070,
    ParallelProjectionId = 10069,
    CentralProjectionId = 10074,
    HideSelectedButtonId = 10150,
    // Object properties, deletion and the object popup menu.
    ColourButtonId = 10021,
    ThicknessButtonId = 10030,
    DeleteSelectionMenuId = 5038,
    NameObjectId = 10128,
    PopupHideId = 10201,
    PopupDeleteId = 10435,
    PopupNameId = 10202,
    PopupDescriptionId = 10203,
    PopupAuxiliaryId = 10326,
    FirstVectorVariantId = 10338,
    LastVectorVariantId = 10341,
    FirstIntersectionVariantId = 10346,
    LastIntersectionVariantId = 10347,
    MarkAsGivenId = 10046,
    AddRecursionId = 10052,
    MarkAsFinalId = 10053,
    EditMacroDescriptionId = 10332,
    MacroDescriptionDialogId = 10333,
    PlayMacroId = 10047,
    ChooseMacroDirId = 10048,
    RefreshMacroMenuId = 10325,
    AnimationTimerId = 15001,
    BlinkTimerId = 15002,
    SplashTimerId = 15005,
};

// Timer periods in milliseconds.
constexpr int AnimationPeriodMs = 30;
constexpr int BlinkPeriodMs = 50;
constexpr int SplashDurationMs = 3000;
// The blinking objects vanish for one tick in this many.
constexpr int BlinkCycleTicks = 15;

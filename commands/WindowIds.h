// The ids of the main frame's windows and controls that are not commands, named once for the
// frame, its help pages and the tests. Window-free, so the help table names them too.
#pragma once

enum WindowId {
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
    CommandLineId = 10010, // the value of RepeatConstructionId; its events are of other types
    DensitySpinId = 10008,
    AboutWindowId = 10019,
    TutorialWindowId = 10019,
    SettingsDialogId = 10295,
    MacroDescriptionDialogId = 10333,
};

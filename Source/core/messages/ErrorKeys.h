#pragma once

/// Keys of the "Error" string table: alert messages and the titles of alert buttons.
///
/// LUM_ERROR_KEYS lists every key once, with the number of "%@" its text must hold (the
/// values the caller fills in). Each entry becomes a constant kKey whose value is the key's
/// own name, and an entry of kAll, so a test can walk the whole group.
// The list keeps its groups one to a line, which the formatter would run together.
// clang-format off
#define LUM_ERROR_KEYS(X)                                                                          \
    /* Alert buttons */                                                                            \
    X(OK, 0) X(Yes, 0) X(No, 0) X(Cancel, 0) X(Replace, 0) X(DoNotReplace, 0) X(ReplaceAll, 0)     \
    /* Start-up and built-in content */                                                            \
    X(UserDirectoryCreateErr, 0) X(OpenAdditionalTestsErr, 0) X(OpenAdditionalEBooksErr, 0)       \
    X(OpenGameTextsErr, 0) X(TestFolderNotFoundErr, 0) X(EBooksFolderNotFoundErr, 0)               \
    X(OpenCoursesErr, 0) X(CourseFolderNotMadeErr, 1)                                              \
    X(PackageDamagedErr, 1) X(UnpackWriteErr, 1) X(FolderLeadsOutsideErr, 1)                       \
    /* Users, logon, passwords */                                                                  \
    X(UserNameBlank, 0) X(UserNameSpace, 0) X(UserNameNotAllowed, 0) X(FiveUsersAdd, 0)            \
    X(UserDoesNotExist, 0) X(IncorrectPassword, 0) X(PasswordsSame, 0)                             \
    X(PasswordEmptyQuestion, 0) X(UserLogonErr, 0) X(LogonUndone, 0) X(UserFolderCreateErr, 1)     \
    X(PasswordSaveErr, 1) X(AdminOnly, 0) X(AdminOnlyAccess, 0) X(AdminLockedAccess, 0)            \
    X(PasswordFileDamaged, 0) X(AdminPasswordFileDamaged, 0) X(AdminFolderMissing, 3)              \
    X(AdminPasswordFileMissing, 0) X(AdministratorStartsFirst, 0)                                  \
    X(AdminFolderNotAdministrators, 0) X(UserFolderOtherAccount, 2) X(AdminFolderOtherAccount, 0)  \
    /* Administration: adding, importing and removing users, classes, the task list */             \
    X(UserNameExists, 0) X(UserNameReserved, 0) X(FiveUsersImport, 0) X(PasswordNotAllowed, 0)     \
    X(ImportLineLengthErr, 1) X(MissingSemiColonErr, 1) X(MissingTabErr, 1)                        \
    X(ImportUserNameReserved, 2) X(ImportUserNameNotAllowed, 2) X(ImportPasswordNotAllowed, 1)     \
    X(ImportClassNameNotAllowed, 1) X(ClassNameNotAllowed, 0)                                      \
    X(UserListNotAFile, 0) X(UserListTooLarge, 0) X(UserListEmpty, 0) X(NoUsersToRemoveErr, 0)     \
    X(NoClassesErr, 0) X(UserNotSelectedErr, 0) X(EmptyName, 0) X(DuplicateName, 0)                \
    X(AdminHeadingError, 0)                                                                        \
    /* Administration: viewing, clearing and exporting results */                                  \
    X(NoClasses, 0) X(NoUsersInClass, 0) X(NoUsersToExportErr, 0) X(NoTestResultsToExportErr, 0)   \
    /* Stored files: settings, scores, classes */                                                  \
    X(SettingsFileDamaged, 2) X(SettingsFileDamagedNotKept, 1) X(SettingsSaveErr, 1)               \
    X(ScoresFileDamaged, 2) X(ScoresFileDamagedNotKept, 1) X(ScoresSaveErr, 1)                     \
    X(ClassesFileDamaged, 1) X(ClassesFileDamagedNotKept, 0) X(ClassesSaveErr, 0)                  \
    /* Naming, creating and removing sets */                                                       \
    X(BlankName, 0) X(UniqueName, 0) X(StartWithBlank1, 0) X(StartWithBlank2, 0) X(SetCreate, 0)   \
    X(SetImport, 0) X(GameImport, 0) X(DuplicateSetName, 0) X(CompTestSetExists, 0)                \
    X(DuplicatOptionSetName, 0) X(DuplicateDrillTextSet, 0) X(DrillSetExists, 0)                   \
    X(GameTextFile, 0) X(RemoveReadOnlySet, 0) X(RemoveReadOnlyGameText, 0)                        \
    X(SetNameNotAllowed, 0) X(HiddenName, 0) X(NameCharacterErr, 1) X(CustomOptFileNotFound, 1)    \
    X(CustomOptSetDamaged, 2) X(CustomOptSetDamagedNotKept, 1)                                     \
    /* Export */                                                                                   \
    X(InvalidExport, 0) X(ExportCreateErr, 0) X(ExportWriteErr, 0) X(OpenCustomOptErr, 0)          \
    X(ReadCustomOptionErr, 0) X(DrillSetOpenErr, 0) X(UnexpectedTypeErr, 0)                        \
    X(TempFileCreateErr, 0) X(TemporaryFileErr, 0) X(TempWriteErr, 0) X(TempReadErr, 0)           \
    X(SourceFileReadErr, 0)                                                                        \
    /* Import */                                                                                   \
    X(ImportFileOpenErr, 0) X(ImportFileReadErr, 0) X(ImportReadErr, 0) X(ImportFileFormatErr, 0)  \
    X(UnexpectedFormatErr, 0) X(CreateNewSetErr, 0) X(CustomOptImportErr, 0)                       \
    X(DrillTextImportFileErr, 0) X(CompTestFileErr, 0) X(DrillImportFileErr, 0)                    \
    X(CustomOptSetCreateErr, 0) X(CustomOptSetWriteErr, 0) X(DrillSetCreateErr, 0)                 \
    X(DrillSetWriteErr, 0) X(FileCreateErr, 0) X(DestinationWriteErr, 0)                           \
    /* Eye-training games: game records and game texts */                                          \
    X(GameDataBaseCreateErr, 1) X(GameDataBaseOpenErr, 1) X(GameDataBaseWriteErr, 1)               \
    X(GameDataBaseReadErr, 1) X(GameDataBaseInvalidErr, 2) X(GameWordFileErr, 1)                   \
    X(GameLineLengthErr, 0) X(GameFolderNotFoundErr, 1) X(GameTextNameNotAllowed, 0)               \
    X(GameTextReadErr, 1)                                                                          \
    X(GameTextExportWriteErr, 1) X(GameTextImportReadErr, 1) X(GameTextImportWriteErr, 1)          \
    X(GameTextReloadErr, 1)                                                                        \
    /* Eye-training games: a game whose text does not load */                                      \
    X(EyeSpanLoadingErr, 0) X(EyeSpanCompLoadingErr, 0) X(TachistoscopeLoadingErr, 0)              \
    X(FlashCardLoadingErr, 0) X(SearchScanLoadingErr, 0)                                           \
    /* Comprehension tests, drill sets and drill texts */                                          \
    X(ReadOnlySet, 0) X(RemoveCompTest, 1) X(RemoveTextErr, 1) X(ReplaceExistingText, 1)           \
    X(DrillDataBaseInvalid, 0) X(DrillSessionInvalid, 0) X(DrillSetDamaged, 2)                     \
    X(DrillSetDamagedNotKept, 1)                                                                   \
    /* Eye-training games: the game text editor */                                                 \
    X(NoText, 0) X(BlankTextSetErr, 0) X(ReadOnlyGameText, 0) X(GameTextCharacterErr, 1)          \
    X(GameTextSaveErr, 1) X(GameTextOpenErr, 1)                                                    \
    /* Reading, documents and help */                                                              \
    X(EndOfDocument, 0) X(TextNotLoaded, 0) X(NoBookMarks, 0) X(SaveFileError, 0) X(PDFOpenErr, 0) \
    X(Err021, 0) X(HelpNotFound, 1) X(HelpPageNotFound, 1) X(HelpNotOpened, 1) X(ImagePDF, 0)     \
    X(MiscFeature, 0) X(SpeechNeedsSoundServer, 0)                                                 \
    /* Files and the system */                                                                     \
    X(AccessDenied, 1) X(FileNotFoundErr, 0) X(DuplicateFileErr, 0) X(FolderNotFoundErr, 0)        \
    X(MemoryErr, 0) X(SystemErr, 1) X(UnknownErr, 1)                                               \
    /* Courses and the course log */                                                               \
    X(CourseFileError, 0) X(CourseLogDamaged, 2) X(CourseLogDamagedNotKept, 1)                     \
    /* Course mode: Begin, the activities' runs, changing the course (%@: the course, the set) */  \
    X(ActivityOutOfOrder, 0) X(CourseNotCompleted, 0) X(CanceledActivity, 0)                       \
    X(CourseActivityRecommenation, 0) X(OutOfTestsForLevel, 0) X(CourseCompleted, 0)               \
    X(NoActivitySelected, 0) X(DoesNotMeetRequirements, 0) X(DoesNotMeetRequirementsRetake, 0)     \
    X(SetBRSFirst, 0) X(CourseNotImplemented, 0) X(CourseDrillNotFound, 2)                         \
    X(ChangeCourse, 2) X(ResetCourse, 0) X(CourseTipsMissing, 2) X(CourseStoryOtherLevel, 3)       \
    X(CourseStoryRetaken, 2)                                                                       \
    /* Readability statistics */                                                                   \
    X(MissingSupport, 0)                                                                           \
    /* The result filter */                                                                        \
    X(PartialNameSPTooLong, 0) X(PartialNameFSTooLong, 0) X(PartialNameSPCharacterErr, 1)          \
    X(PartialNameFSCharacterErr, 1)                                                                \
    /* The self-paced test and its quiz */                                                         \
    X(NotAnswered, 0) X(QuizHasNoQuestions, 0) X(StoryNotReadable, 1)                              \
    /* The forced-speed test: speeds relative to the base reading speed or the goal */           \
    X(TakeSelfPaceTest, 0) X(SetGoalSpeed, 0) X(TestSpeedOutOfRange, 1)                            \
    /* Drills: the choosers, the manual speed and the speeds of sessions */                       \
    X(WarmupDrillNotFoundErr, 0) X(ClipboardEmpty, 0) X(NoDrillOverride, 0)                        \
    X(DrillSpeedOutOfRange, 2)                                                                     \
    /* Drills: sessions that cannot run */                                                         \
    X(DrillSessionNoText, 1) X(DrillSessionNoOptions, 1) X(DrillSessionNameNotAllowed, 2)          \
    X(DrillTextEmpty, 2) X(DrillTextPathTooLong, 2) X(DrillTextNotAFile, 2)                        \
    /* Set exchange files */                                                                       \
    X(ExportFileNotPortable, 1)                                                                    \
    /* The key map */                                                                              \
    X(DuplicateKey, 0)                                                                             \
    /* The comprehension test editor: its checks, texts it cannot store, quizzes it cannot open */ \
    X(StoryFieldEmptyErr, 0) X(Missing1stQuestionErr, 0) X(BlankQuestionWithChoiceErr, 0)         \
    X(EmptyQuestionErr, 0) X(EmptyChoiceErr, 0) X(LessThanTwoChoicesErr, 0) X(AnswerNotValidErr, 0) \
    X(EqualQuestionErr, 0) X(StoryNotMacRoman, 1) X(QuestionNotMacRoman, 2) X(ChoiceNotMacRoman, 3) \
    X(QuestionTooLong, 2) X(ChoiceTooLong, 3) X(QuizTooLongErr, 2) X(QuizTooManyChoices, 2)       \
    X(QuizQuestionTooLong, 2) X(QuizChoiceTooLong, 3) X(TestSaveErr, 2)                            \
    X(StoryHoldsTab, 1) X(QuestionHoldsControlCharacter, 1) X(ChoiceHoldsControlCharacter, 2) X(QuestionStartsBlank, 1)     \
    X(ChoiceStartsBlank, 2)                                                                        \
    /* The drill text editor */                                                                    \
    X(DrillTextNotMacRoman, 2) X(DrillTextSaveErr, 2)                  \
    /* The drill set editor */                                                                     \
    X(DrillSessionErr, 0) X(DrillNameTooLong, 0) X(DrillNameNotMacRoman, 0) X(SessionNameTooLong, 1)\
    /* The speed dialog's limits */                                                                \
    X(LowerThanHigherErr, 0) X(LowerHigherDifferErr, 0) X(BetweenLowerHigherErr, 0)                \
    X(TypedSpeedOutsideLimitsErr, 2)                                                               \
    /* The custom option dialogs */                                                                \
    X(CustomOptionNoSet, 0) X(CustomOptionNameEmpty, 0) X(CustomOptionNameTooLong, 0)              \
    X(CustomOptionNameNotMacRoman, 0) X(CustomOptionSetCreateErr, 0)                               \
    /* The set commands */                                                                         \
    X(DrillSetCreated, 0)
// clang-format on

namespace ErrorKeys {

/// The table these keys belong to.
inline constexpr const char* kTable = "Error";

#define LUM_ERROR_KEY_CONSTANT(name, placeholders) inline constexpr const char* k##name = #name;
LUM_ERROR_KEYS(LUM_ERROR_KEY_CONSTANT)
#undef LUM_ERROR_KEY_CONSTANT

struct Entry {
    const char* key;
    int placeholders; ///< occurrences of "%@" in the key's text
};

/// Every key of the group, in the order of the list.
inline constexpr Entry kAll[] = {
#define LUM_ERROR_KEY_ENTRY(name, placeholders) {k##name, placeholders},
    LUM_ERROR_KEYS(LUM_ERROR_KEY_ENTRY)
#undef LUM_ERROR_KEY_ENTRY
};

} // namespace ErrorKeys

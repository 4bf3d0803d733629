# The GUI suite's tests that take seconds each, with their rough seconds on an idle machine. A
# parallel run starts the costliest first, so that it never ends waiting on one of them alone.
# ctest keeps the real costs of a run in its build folder; these stand in on a fresh one.
# long_tests_are_in_the_suite checks that every name here is a test of the suite.
set(lum_long_tests
    "CheckForTests.UnpacksTestSetsBelowThirtyStories" 14
    "Editions/AccentedProgramWalk.EveryWindowShowsTheNamesAsTyped/Edition1" 9
    "Editions/AccentedProgramWalk.EveryWindowShowsTheNamesAsTyped/Edition2" 12
    "Editions/AccentedProgramWalk.EveryWindowShowsTheNamesAsTyped/Edition3" 12
    "Editions/AccentedProgramWalk.EveryWindowShowsTheNamesAsTyped/Edition4" 12
    "Editions/ProgramWalk.EveryItemOpensItsWindowOrDoesItsWork/Edition1" 8
    "Editions/ProgramWalk.EveryItemOpensItsWindowOrDoesItsWork/Edition2" 11
    "Editions/ProgramWalk.EveryItemOpensItsWindowOrDoesItsWork/Edition3" 12
    "Editions/ProgramWalk.EveryItemOpensItsWindowOrDoesItsWork/Edition4" 11
    "ForcedSpeedTestTest.OnTheEventLoopTheCountDownAndTheEndPauseAreTimedWithoutBlocking" 6
    "ReadingWindowPacing.WhilePlayingTheTimeToTheEndChangesOnceASecondAndPlayEndsWithTheEnginesLastFigures" 4
    "SpeechThroughSoundServer.TheWordsFollowThePlayedSoundAndTheReadingEndsAfterTheLast" 4
    "ReadingEndToEnd.OpenPlayForThreeSecondsAndStop" 3
    "KillDuringSaves.AStartAfterKillsInEverySaveLeavesNoTemporaryAndNoHalfFile" 3
    "LabFolder.NoLearnerTakesOverTheAdministratorTheProgramOrAnotherLearnerBeforeOrAfterAnUpdate" 11)

# Included by ctest after the suite's tests are known; a cost of a test that is not there is
# ignored, which is what the check is for.
if(NOT LUM_LONG_TESTS_LIST_ONLY)
    set(remaining ${lum_long_tests})
    while(remaining)
        list(POP_FRONT remaining name cost)
        set_tests_properties("${name}" PROPERTIES COST ${cost})
    endwhile()
endif()

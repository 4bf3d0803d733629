// A set exported and imported back the way the administrator does it: the export dialog
// chooses the set and the file, the store writes it, the import dialog names the new set and
// the store reads it in.

#include "core/ui/sets/ExportSetPanel.h"
#include "core/ui/sets/ImportSetPanel.h"

#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "platform/files/FileSystem.h"
#include "support/GuiSteps.h"
#include "support/TempDir.h"
#include "training/comptests/TestFiles.h"
#include "training/comptests/TestSets.h"
#include "training/drilltexts/DrillFiles.h"
#include "training/drilltexts/DrillTextSets.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace fs = platform::fs;

namespace {

class SetExchangePanelsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mData.seams().useSourceStringTables();
        // The export tests save into this folder, so it has to exist before a dialog or a store
        // uses it.
        fs::createFolders(mData.dataFolder() + "ImportExport");
    }
    std::string put(const std::string& relative, const std::string& bytes) const
    {
        return mData.root().write("Lumivarro/" + relative, bytes);
    }
    /// Runs the export dialog on the set at index, the save panel answering path.
    void chooseExport(ExportSetPanel& exporter, int index, const std::string& path) const
    {
        // The chooser stands in for the save panel and stays with the exporter after this function
        // returns, so it holds its own copy of path.
        exporter.setExportFileChooser(
            [path](QWidget*, const QString&, const QString&) { return std::optional<std::string>(path); });
        exporter.show();
        // The set is chosen after show() and before OK, because OK reads the current entry and
        // calls the chooser within the click.
        exporter.setNameMenu()->setCurrentIndex(index);
        QTest::mouseClick(exporter.okButton(), Qt::LeftButton);
    }
    /// Runs the import dialog with the typed name.
    void nameImport(ImportSetPanel& importer, const std::string& kind, const std::string& name) const
    {
        // The proposed name is empty, so the name that comes back can only be the one set here.
        importer.initialize(kind, "", true);
        importer.show();
        importer.setNameEdit()->setText(QString::fromStdString(name));
        QTest::mouseClick(importer.okButton(), Qt::LeftButton);
    }

    lumtest::TempDataFolder mData;
};

} // namespace

TEST_F(SetExchangePanelsTest, DrillTextSetTravelsThroughTheDialogs)
{
    put("DrillText/Alpha/a.txt", "first # text");
    put("DrillText/Beta/b.txt", "second");
    ExportSetPanel exporter;
    exporter.initializeList(DrillTextSets(), "Drill Text", true);
    // Index 1 is Beta, after Alpha.
    chooseExport(exporter, 1, mData.dataFolder() + "ImportExport/Beta.exp");
    ASSERT_FALSE(exporter.canceled());
    ASSERT_EQ(exporter.setName(), "Beta");
    // The dialog only collects a set name and a file; writing is a separate call, made with
    // exactly what the dialog returned.
    ASSERT_TRUE(DrillFiles::exportDrillSet(exporter.setName(), *exporter.fileName()));

    ImportSetPanel importer;
    nameImport(importer, "Drill Text", "Gamma");
    ASSERT_FALSE(importer.canceled());
    ASSERT_TRUE(DrillFiles::importDrillSet(*importer.setName(), *exporter.fileName()));
    EXPECT_EQ(lumtest::readAll(mData.dataFolder() + "DrillText/Gamma/b.txt"), "second");
    // Alpha and Beta are still there and Gamma has joined them.
    EXPECT_EQ(DrillTextSets().count(), 3);
    EXPECT_TRUE(mData.seams().alerts().shown().empty());
}

TEST_F(SetExchangePanelsTest, AnExportFileNamedInCapitalsIsWrittenUnderThatName)
{
    put("DrillText/Übungen/a.txt", "first text");
    ExportSetPanel exporter; // with the real save panel
    exporter.initializeList(DrillTextSets(), "Drill Text", true);
    exporter.show();
    exporter.setNameMenu()->setCurrentIndex(0);
    // Armed before the click on OK, which does not return while the save panel is up; a panel that
    // nobody closes would otherwise hang the test.
    lumtest::closeLeftoverDialogsLater(10000);
    QString proposed;
    auto* poll = new QTimer(lumtest::testScope());
    // The timer fires inside the save panel's own event loop, the only place where code can run
    // while the click is blocked. It looks again on each tick until the panel and its name field
    // are there and visible.
    QObject::connect(poll, &QTimer::timeout, [&exporter, &proposed, poll] {
        auto* panel = exporter.findChild<QFileDialog*>();
        auto* name = panel ? panel->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!name || !panel->isVisible())
            return;
        // Stopped before typing, so that a further tick cannot type the name a second time.
        poll->stop();
        proposed = name->text();
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Week.EXP"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    poll->start(20);
    QTest::mouseClick(exporter.okButton(), Qt::LeftButton);

    // The proposal is the set's name plus ".exp", with the umlaut intact.
    EXPECT_EQ(proposed, QStringLiteral("Übungen.exp"));
    ASSERT_FALSE(exporter.canceled());
    ASSERT_TRUE(exporter.fileName().has_value());
    const std::string file = mData.dataFolder() + "ImportExport/Week.EXP";
    EXPECT_EQ(*exporter.fileName(), file);
    ASSERT_TRUE(DrillFiles::exportDrillSet(exporter.setName(), *exporter.fileName()));
    EXPECT_TRUE(fs::existsNoFollow(file));
    // The ending is recognised without regard to case: "Week.EXP" already has one, so it must not
    // become "Week.EXP.exp".
    EXPECT_FALSE(fs::existsNoFollow(file + ".exp"));
}

TEST_F(SetExchangePanelsTest, TestSetExportRefusedInsideTheDataFolderWritesNothing)
{
    put("Tests/Set/s.sty", "story");
    ExportSetPanel exporter;
    exporter.initializeList(TestSets(), "Comprehension Test", true);
    // The path lies among the test sets themselves, where an export file could be mistaken for
    // data of the program.
    chooseExport(exporter, 0, mData.dataFolder() + "Tests/Set.exp");
    EXPECT_TRUE(exporter.canceled());
    // A refused file leaves no name behind, so a caller has nothing to pass on to the store.
    EXPECT_FALSE(exporter.fileName().has_value());
    ASSERT_EQ(mData.seams().alerts().shown().size(), 1u);
    EXPECT_EQ(mData.seams().alerts().shown()[0].text, LumAlert::errorText(ErrorKeys::kInvalidExport));
    EXPECT_FALSE(fs::existsNoFollow(mData.dataFolder() + "Tests/Set.exp"));
    exporter.CancelButton();

    // A path that gets past the dialog is refused by the exchange itself.
    EXPECT_FALSE(TestFiles::exportTestSet("Set", mData.dataFolder() + "Tests/Set.exp"));
    EXPECT_FALSE(fs::existsNoFollow(mData.dataFolder() + "Tests/Set.exp"));
}

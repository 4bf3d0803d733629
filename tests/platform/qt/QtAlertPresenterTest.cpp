// Alerts open over the window they belong to, centred on it, with the requested default button.
#include "platform/qt/QtAlertPresenter.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

struct Seen {
    QWidget* parent = nullptr;
    QPoint centre;
    QString defaultTitle;
};

/// Presents the request while the window is up, noting where the box opened, then presses Escape.
Seen presentOver(QWidget& window, const platform::AlertRequest& request)
{
    Seen seen;
    // Queued before present() blocks, this fires inside the box's own event loop. The values are
    // copied out here because the box is not to be relied on once present() has returned.
    QTimer::singleShot(0, &window, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.parent = box->parentWidget();
        seen.centre = box->frameGeometry().center();
        if (box->defaultButton())
            seen.defaultTitle = box->defaultButton()->text();
        box->reject();
    });
    platform::QtAlertPresenter presenter;
    presenter.present(request);
    return seen;
}

} // namespace

TEST(QtAlertPresenter, OpensCentredOnItsWindowWithTheDefaultButton)
{
    QWidget main;
    main.setGeometry(60, 80, 900, 700);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));

    platform::AlertRequest request;
    request.text = QStringLiteral("Go on?").toStdString();
    request.buttons = {"Yes", "No"};
    // Buttons count from 0, so 1 is "No"; a presenter that simply took the first button would show
    // "Yes".
    request.defaultButton = 1;
    request.escapeButton = 1;
    const Seen seen = presentOver(main, request);
    EXPECT_EQ(seen.parent, &main);
    // The distance is the horizontal plus the vertical offset: 2 and 2 pass, 3 and 2 do not.
    EXPECT_LE((seen.centre - main.frameGeometry().center()).manhattanLength(), 4);
    EXPECT_EQ(seen.defaultTitle, QStringLiteral("No"));
}

TEST(QtAlertPresenter, BelongsToTheRunningDialog)
{
    QWidget main;
    main.setGeometry(0, 0, 1000, 760);
    main.show();
    QDialog dialog(&main);
    // Placed well off the main window's centre: before any frames the centres are (499, 379) and
    // (649, 499), 270 apart, so a box centred on the wrong window fails.
    dialog.setGeometry(500, 400, 300, 200);
    platform::AlertRequest request;
    request.text = "Sure?";
    request.buttons = {"OK"};
    Seen seen;
    // The dialog is accepted only after presentOver has returned, so the alert's loop ends before
    // the dialog's; without accept(), exec() below would not return.
    QTimer::singleShot(0, &dialog, [&] {
        seen = presentOver(dialog, request);
        dialog.accept();
    });
    dialog.exec();
    EXPECT_EQ(seen.parent, &dialog);
    EXPECT_LE((seen.centre - dialog.frameGeometry().center()).manhattanLength(), 4);
}

#pragma once

#include "course/home/MenuHover.h"
#include "course/home/WizardHotSpots.h"

#include <QTabWidget>

#include <array>
#include <memory>

class QLabel;
namespace platform {
class Sound;
}

/// The home window's four tabs. It lights the Menu Mode image under the mouse (with the
/// menu sound) and explains it, and explains the part of the Reading Mode picture under the
/// mouse. The panel fills the pages with its own controls.
class WizardView final : public QTabWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WizardView)

public:
    static constexpr const char* kSoundFile = "wizard.wav";

    explicit WizardView(QWidget* parent = nullptr);
    ~WizardView() override;

    QWidget* page(int index) const { return widget(index); }
    QString selectedLabel() const { return tabText(currentIndex()); }
    int indexOfLabel(const QString& label) const;

    /// The Menu Mode image of item 0 to 9, and the explanation beside them.
    QLabel* menuImage(int item) const { return mMenuImages[static_cast<std::size_t>(item)]; }
    QLabel* menuExplainText() const { return mMenuExplainTxt; }
    QLabel* readingPicture() const { return mReadingPicture; }
    QLabel* expertExplainText() const { return mExpertExplainTxt; }

    /// Starts following the mouse on the Menu Mode and Reading Mode pages.
    void initWithMenuExpertMode();
    /// The mouse is at the point, in the coordinates of the Menu Mode page.
    void menuMouseMoved(const QPoint& pagePoint);
    /// The mouse is at the point, in the coordinates of the Reading Mode picture (y down).
    void readingMouseMoved(const QPoint& picturePoint);
    /// Shows the explanation of a Reading Mode part (-1: the general text).
    void changeExpertText(int index);
    void hilightMenu(bool on, int index);
    int lastMenuItem() const { return mHover.lastItem(); }
    /// How often the menu sound was asked to play (for the tests).
    int soundRequests() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followMouse(QWidget* widget);
    void leaveMenuTab();

    std::array<QLabel*, WizardHotSpots::kMenuCount> mMenuImages {};
    QLabel* mMenuExplainTxt;
    QLabel* mReadingPicture;
    QLabel* mExpertExplainTxt;
    MenuHover mHover;
    std::unique_ptr<platform::Sound> m_wizardSound;
    int mExpertShown = -2;
};

#pragma once

// For GUI tests only (Qt Widgets): driving nested modal runs from outside.

#include "support/GuiSteps.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstddef>
#include <functional>
#include <vector>

namespace lumtest {

/// Runs each step once the modal dialog of its class is up and can take the keyboard
/// (readyForKeys), in order, so that nested modal
/// runs can be driven from outside. A step that never finds its dialog leaves the script
/// unfinished, which the test checks; the polling ends with the script, so an unfinished one
/// never acts on a later test's dialogs.
class ModalScript final {
public:
    template<class Dialog> void then(std::function<void(Dialog*)> step)
    {
        mSteps.push_back([step](QWidget* w) {
            auto* d = qobject_cast<Dialog*>(w);
            if (d)
                step(d);
            return d != nullptr;
        });
    }
    void start()
    {
        QTimer::singleShot(0, &mScope, [this] { poll(); });
    }
    bool finished() const { return mNext == mSteps.size(); }

private:
    void poll()
    {
        if (finished())
            return;
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != mWaitedFor) {
            mWaitedFor = modal;
            mInactivePolls = 0;
        }
        if (modal && readyForKeys(modal, mInactivePolls) && mSteps[mNext](modal)) {
            ++mNext;
            mWaitedFor = nullptr;
        }
        if (!finished() && ++mPolls < 500)
            QTimer::singleShot(10, &mScope, [this] { poll(); });
    }

    std::vector<std::function<bool(QWidget*)>> mSteps;
    std::size_t mNext = 0;
    int mPolls = 0;
    QWidget* mWaitedFor = nullptr;
    int mInactivePolls = 0;
    QObject mScope; // the pending poll goes with it
};

} // namespace lumtest

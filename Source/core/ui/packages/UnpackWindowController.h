#pragma once

#include "core/packages/PackageUnpacker.h"

#include <QObject>

#include <memory>

class QTimer;
class UnpackProgress;

/// The progress window and step timer of a package unpacker: once started, the machine
/// takes one step per tick; the caller runs the event loop until isFinished().
class UnpackWindowController : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UnpackWindowController)

public:
    ~UnpackWindowController() override;

    bool isFinished() const { return mMachine->isFinished(); }
    bool hadError() const { return mMachine->hadError(); }
    UnpackProgress* window() const { return mWindow.get(); }

protected:
    UnpackWindowController(int stepMs, QObject* parent);
    void attach(PackageUnpacker* machine) { mMachine = machine; }
    UnpackProgressView* view() const;
    /// Starts the timer when the machine has started.
    bool started(bool ok);

private:
    void myTimer();

    std::unique_ptr<UnpackProgress> mWindow;
    PackageUnpacker* mMachine = nullptr;
    QTimer* m_pTimer;
};

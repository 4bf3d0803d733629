#pragma once

#include "core/PackageUnpacker.h"

#include <QObject>

#include <functional>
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

/// Unpacks a comprehension test set package (a step every 0.01 s).
class UnpackTests final : public UnpackWindowController {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UnpackTests)

public:
    explicit UnpackTests(QObject* parent = nullptr);
    bool startUnpacking(const std::string& packageName, const std::string& setName);
    const TestPackageUnpacker& machine() const { return mMachine; }

private:
    TestPackageUnpacker mMachine;
};

/// Unpacks the e-book package (a step every 0.005 s).
class UnpackEBooks final : public UnpackWindowController {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UnpackEBooks)

public:
    explicit UnpackEBooks(QObject* parent = nullptr);
    bool startUnpacking(const std::string& packageName);
    const EBookPackageUnpacker& machine() const { return mMachine; }

private:
    EBookPackageUnpacker mMachine;
};

/// Runs the event loop in steps of 0.05 seconds until the condition holds.
void runEventLoopUntil(const std::function<bool()>& done);

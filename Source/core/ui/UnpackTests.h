#pragma once

#include "core/PackageUnpacker.h"

#include <QObject>

#include <functional>
#include <memory>

class QTimer;
class UnpackProgress;

/// Unpacks the built-in packages with a progress window, one step per timer tick; the
/// caller runs the event loop until isFinished().
class UnpackTests final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UnpackTests)

public:
    explicit UnpackTests(QObject* parent = nullptr);
    ~UnpackTests() override;

    bool startUnpacking(const std::string& packageName, const std::string& setName);
    bool isFinished() const { return mMachine.isFinished(); }
    bool hadError() const { return mMachine.hadError(); }
    const TestPackageUnpacker& machine() const { return mMachine; }
    UnpackProgress* window() const { return mWindow.get(); }

private:
    void myTimer();

    std::unique_ptr<UnpackProgress> mWindow;
    TestPackageUnpacker mMachine;
    QTimer* m_pTimer;
};

class UnpackEBooks final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UnpackEBooks)

public:
    explicit UnpackEBooks(QObject* parent = nullptr);
    ~UnpackEBooks() override;

    bool startUnpacking(const std::string& packageName);
    bool isFinished() const { return mMachine.isFinished(); }
    bool hadError() const { return mMachine.hadError(); }
    const EBookPackageUnpacker& machine() const { return mMachine; }
    UnpackProgress* window() const { return mWindow.get(); }

private:
    void myTimer();

    std::unique_ptr<UnpackProgress> mWindow;
    EBookPackageUnpacker mMachine;
    QTimer* m_pTimer;
};

/// Runs the event loop in steps of 0.05 seconds until the condition holds.
void runEventLoopUntil(const std::function<bool()>& done);

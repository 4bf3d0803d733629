#pragma once

#include "core/packages/TestPackageUnpacker.h"
#include "core/ui/packages/UnpackWindowController.h"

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

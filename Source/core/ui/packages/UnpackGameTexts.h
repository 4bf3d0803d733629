#pragma once

#include "core/packages/GameTextPackageUnpacker.h"
#include "core/ui/packages/UnpackWindowController.h"

/// Unpacks the package of one game's built-in texts (a step every 0.005 s).
class UnpackGameTexts final : public UnpackWindowController {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UnpackGameTexts)

public:
    explicit UnpackGameTexts(QObject* parent = nullptr);
    bool startUnpacking(const std::string& packageName, std::int32_t game, const std::string& gameName);
    const GameTextPackageUnpacker& machine() const { return mMachine; }

private:
    GameTextPackageUnpacker mMachine;
};

/*
 * Ties an e-book unpacker to the inherited progress window and timer, and gives callers read-only
 * access to the unpacker through machine().
 */
#pragma once

#include "core/packages/EBookPackageUnpacker.h"
#include "core/ui/packages/UnpackWindowController.h"

/// Unpacks the e-book package (a step every 0.005 s).
class UnpackEBooks final : public UnpackWindowController {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UnpackEBooks)

public:
    explicit UnpackEBooks(QObject* parent = nullptr);
    bool startUnpacking(const std::string& packageName);
    const EBookPackageUnpacker& machine() const { return mMachine; }

private:
    // Built after the base, whose window it is given.
    EBookPackageUnpacker mMachine;
};

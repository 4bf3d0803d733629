#pragma once

#include "core/packages/CoursePackageUnpacker.h"
#include "core/ui/packages/UnpackWindowController.h"

/// Unpacks the package of the built-in courses (a step every 0.005 s).
class UnpackCourses final : public UnpackWindowController {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UnpackCourses)

public:
    explicit UnpackCourses(QObject* parent = nullptr);
    bool startUnpacking(const std::string& packageName = CoursePackageUnpacker::kPackageName);
    const CoursePackageUnpacker& machine() const { return mMachine; }

private:
    CoursePackageUnpacker mMachine;
};

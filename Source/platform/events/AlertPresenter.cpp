/*
 * Keeps one program-wide presenter pointer, null until set; the caller keeps ownership and must
 * outlive its use.
 */
#include "platform/events/AlertPresenter.h"

namespace platform {
namespace {

AlertPresenter*& installed()
{
    static AlertPresenter* p = nullptr;
    return p;
}

} // namespace

AlertPresenter* alertPresenter()
{
    return installed();
}

void setAlertPresenter(AlertPresenter* presenter)
{
    installed() = presenter;
}

} // namespace platform

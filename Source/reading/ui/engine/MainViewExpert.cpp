/*
 * A MainView that takes up changed options at each options notification, reading them from one
 * source shared by all such views when the caller gives none.
 */
#include "reading/ui/engine/MainViewExpert.h"

#include "core/messages/NotificationNames.h"
#include "platform/events/NotificationCenter.h"
#include "reading/settings/CurrentOptionsSource.h"

namespace {

OptionsSource* currentUsersOptions()
{
    static CurrentOptionsSource source;
    return &source;
}

} // namespace

MainViewExpert::MainViewExpert(QWidget* parent, OptionsSource* options)
    : MainView(options ? options : currentUsersOptions(), parent)
{
    platform::NotificationCenter::instance().addObserver(this, NotificationNames::kOptionsUpdateNotification,
        [this](const platform::Notification&) { optionsUpdate(); });
}

MainViewExpert::~MainViewExpert()
{
    // The observer holds this, so it must be gone before the view is.
    platform::NotificationCenter::instance().removeObserver(this);
}

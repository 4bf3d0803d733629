#pragma once

#include <QObject>
#include <QUrl>

#include <vector>

namespace lumtest {

/// While it lives, every address the program hands to the desktop (QDesktopServices::openUrl)
/// for the "file", "http" and "https" schemes is recorded here instead of being opened.
class OpenedAddresses final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OpenedAddresses)

public:
    OpenedAddresses();
    ~OpenedAddresses() override;

    const std::vector<QUrl>& opened() const { return mOpened; }
    void clear() { mOpened.clear(); }

public slots:
    void open(const QUrl& address);

private:
    std::vector<QUrl> mOpened;
};

} // namespace lumtest

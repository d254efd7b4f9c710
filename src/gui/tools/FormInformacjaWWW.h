#pragma once

#include <QDialog>
#include <QUrl>

class QTextBrowser;

namespace merkat::gui {

class ISrodowiskoOkien;

// The browser window of the maker's web page. A local HTML file is shown as itself; a web address
// is shown as a link that opens in the system's browser (the pane does not fetch pages).
class TFormInformacjaWWW final : public QDialog {
    Q_OBJECT
public:
    explicit TFormInformacjaWWW(QWidget* rodzic = nullptr);

    QTextBrowser* WebBrowser() const { return webBrowser_; }
    void UstawStrone(const QUrl& adres);
    // The page, modally.
    void PokazStrone(const QUrl& adres);

private:
    QTextBrowser* webBrowser_ = nullptr;
};

// The maker's web page in the browser window made once ("WWW", and the settings window's offer of
// a newer version).
void PokazStroneProducenta(ISrodowiskoOkien& srodowisko);

} // namespace merkat::gui

#pragma once

#include <QDialog>

namespace merkat::gui {

// The About window: product, version, credits and the maker's address. A person's name opens an
// e-mail to that person and the address the web page, both with the system's programs.
class TInfoForm final : public QDialog {
    Q_OBJECT
public:
    explicit TInfoForm(QWidget* rodzic = nullptr);
};

} // namespace merkat::gui

#pragma once

#include <QString>

#include <vector>

// The four message helpers through which the core reports and asks. The GUI answers them with
// its dialogs, the command-line tool on stderr and from its options, the tests with a recorder.
namespace merkat {

// Modal results, as callers test them: only 6 means yes.
enum TWynikModalny : int { mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

class IKomunikaty {
public:
    virtual ~IKomunikaty() = default;
    // Shows `tekst` with the error number on a second line (see TekstBledu).
    virtual void PokazBlad(const QString& tekst, const QString& numer) = 0;
    virtual void PokazInfo(const QString& tekst) = 0;
    // mrYes or mrNo.
    virtual int PytajTakNie(const QString& tekst) = 0;
    // mrYes, mrNo or mrCancel.
    virtual int PytajTakNieAnuluj(const QString& tekst) = 0;
};

// The text of the error dialog: the message, a CR, then "Numer błędu: " and the number.
QString TekstBledu(const QString& tekst, const QString& numer);

// A sink for callers that have nobody to ask: reports are dropped, questions answered no.
class TKomunikatyCiche final : public IKomunikaty {
public:
    void PokazBlad(const QString&, const QString&) override {}
    void PokazInfo(const QString&) override {}
    int PytajTakNie(const QString&) override { return mrNo; }
    int PytajTakNieAnuluj(const QString&) override { return mrCancel; }
};

// Passes everything on to `cel`, except that while held it keeps the reports and passes them on in
// their order when let go. A question asked while held first passes on what was kept, then is
// asked: it cannot wait.
class TKomunikatyWstrzymywane final : public IKomunikaty {
public:
    explicit TKomunikatyWstrzymywane(IKomunikaty& cel) : cel_(cel) {}
    IKomunikaty& Cel() const { return cel_; }
    void Wstrzymaj() { wstrzymane_ = true; }
    void Pusc();

    void PokazBlad(const QString& tekst, const QString& numer) override;
    void PokazInfo(const QString& tekst) override;
    int PytajTakNie(const QString& tekst) override;
    int PytajTakNieAnuluj(const QString& tekst) override;

private:
    struct TWpis {
        bool blad;
        QString tekst;
        QString numer;
    };
    void PrzekazZachowane();

    IKomunikaty& cel_;
    bool wstrzymane_ = false;
    std::vector<TWpis> zachowane_;
};

} // namespace merkat

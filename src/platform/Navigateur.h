// Opens a web address in the desktop's default browser.
#pragma once

#include <QString>

#include <string>

namespace tavelune {

class Navigateur {
public:
    virtual ~Navigateur() = default;
    // False when no browser could be started; the caller tells the user.
    virtual bool Ouvrir(const std::string& adresse) = 0;
};

// Hands the address to the desktop's launcher (xdg-open). Qt's own opening only
// knows that the launcher started, not that it found a browser: the launcher's
// exit status tells. Without a launcher, Qt's opening is all there is.
class NavigateurQt final : public Navigateur {
public:
    explicit NavigateurQt(QString lanceur = LanceurDuBureau());
    bool Ouvrir(const std::string& adresse) override;

    static QString LanceurDuBureau();

private:
    QString lanceur;
};

} // namespace tavelune

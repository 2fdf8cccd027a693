// The print preview: the pages a print run puts on the printer, shown before any
// paper is spent; the user prints them from there, or closes it.
#pragma once

#include <functional>

class QPrinter;

namespace tavelune {

class Aide;

class ApercuImpression {
public:
    // Draws every page on the printer it is given: the preview's own, then the
    // printer the user chose when printing from the preview.
    using Dessin = std::function<void(QPrinter&)>;

    virtual ~ApercuImpression() = default;
    virtual void Afficher(QPrinter& imprimante, const Dessin& dessiner) = 0;
};

class ApercuImpressionQt final : public ApercuImpression {
public:
    explicit ApercuImpressionQt(Aide& aide) : aide(aide) {}
    void Afficher(QPrinter& imprimante, const Dessin& dessiner) override;

private:
    Aide& aide;
};

} // namespace tavelune

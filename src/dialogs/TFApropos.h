// The About box: the product, its version and where to reach its maker.
#pragma once

#include "strings/TableTextes.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace tavelune {

class Aide;

class TFApropos : public QDialog {
public:
    TFApropos(const Textes& textes, Aide& aide, QWidget* parent = nullptr);

    QLabel ImgIcone;
    QLabel LblProduit;
    QLabel LblVersion;
    QLabel LblContact;
    QPushButton BtnOk;
};

} // namespace tavelune

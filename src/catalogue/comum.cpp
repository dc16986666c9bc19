/*
 * Small helpers for filling boxes, formatting shares and counting statuses. The counts and the
 * legend keep one order, with status 1 at index 0.
 */
#include "catalogue/comum.h"

#include <QLocale>
#include <QVariant>

namespace korv::catalogo {

// The choice is reset after the filler, because a QComboBox selects the first item added to an
// empty list, which would look like a choice.
void encher(QComboBox *c, const std::function<void()> &filler) {
    c->clear();
    filler();
    c->setCurrentIndex(-1);
    c->setEditText(QString());
}

namespace {
// Created on first use and shared by the two functions below. Setting it to nullopt brings the
// system's settings back.
std::optional<QLocale> &localeEscolhido() {
    static std::optional<QLocale> l;
    return l;
}
}  // namespace

QLocale localeRegional() { return localeEscolhido().value_or(QLocale::system()); }

void setLocaleRegional(std::optional<QLocale> l) { localeEscolhido() = std::move(l); }

// The program speaks Brazilian Portuguese; the shares keep the signs of the
// station's own number settings.
QString percentual(double v) { return localeRegional().toString(v, 'f', 2); }

QString percentual(qint64 parte, qint64 total) {
    // 1 of 8 gives 12.5. The test for zero avoids a division by zero.
    return percentual(total == 0 ? 0.0 : double(parte) * 100.0 / double(total));
}

void ContagemStatus::contar(const QVariant &idpse) {
    ++total;
    bool ok = false;
    // A null or unreadable value leaves ok false and counts as without status, as do 0 and 12.
    const qlonglong v = idpse.isNull() ? 0 : idpse.toLongLong(&ok);
    if (ok && v >= 1 && v <= 11)
        ++porStatus[size_t(v - 1)];
    else
        ++semStatus;
}

QString TEXTO_AUX;

const char *const LEGENDA_STATUS[11] = {
    "00%-IT-PROCESSO NOVO-AGUARDA IMPLANTAR",
    "10%-IP-PROCESSO IMPLANTADO PARCIAL-PEQUENAS IMPLANTAÇOES",
    "20%-IR-SISTEMA IMPLEMENTADO EM VERSAO ANTERIOR AGUARDA ATUALIZAÇÃO",
    "30%-IJ-SISTEMA IMPLEMENTADO EM VERSAO ANTERIOR -ATUALIZANDO",
    "40%-IK-SISTEMA IMPLEMENTADO EM VERSAO ANTERIOR -ATUALIZADO-AG TESTES",
    "50%-IS-IMPLANTADO PARCIAL-FALTA TERMINO DE ROTINAS",
    "60%-AT-AGUARDA TESTES DO PRC-PSE ",
    "70%-OK-PRONTO -AGUARDA HOMOLOGAÇÃO E DOCUMENTAÇÃO",
    "80%-HA-HOMOLOGADO-AGUARDA IMPLEMENTAR DOCUMENTAÇÃO",
    "90%-HI-HOMOLOGADO-IMPLEMENTANDO DOCUMENTAÇÃO",
    "100%-HD-HOMOLOGADO-DOCUMENTADO-OK",
};

}  // namespace korv::catalogo

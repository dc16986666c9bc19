#pragma once
// What one clearing of a register screen empties. The start's clearing
// (LIMPAR_CAMPOS under "INICIAR") empties the fields its member names and
// leaves the others as the last record left them; the clearing before a
// record is shown empties every field, so that nothing of the record shown
// before stays behind the new one.
#include <QStringList>

namespace korv {

struct Limpeza {
    // The names of what it empties: boxes, combos and labels by their names
    // on the screen (an extra address's with its suffix), hidden codes by
    // theirs. Null: every field.
    const QStringList *nomes = nullptr;
    // Of every field, those it leaves (an include's clearing leaves the
    // head office a branch included next hangs on).
    const QStringList *deixados = nullptr;

    // It empties the field of one of these names.
    bool limpa(const QString &nome) const {
        if (deixados && deixados->contains(nome, Qt::CaseInsensitive)) return false;
        return !nomes || nomes->contains(nome, Qt::CaseInsensitive);
    }
    bool limpa(const QString &nome, const QString &outro) const {
        return limpa(nome) || (!outro.isEmpty() && limpa(outro));
    }
    // It names the field: one that the clearing before a display leaves as
    // it stands (the search texts, the complement kind), emptied only where
    // a member's start names it.
    bool nomeia(const QString &nome) const { return nomes && nomes->contains(nome, Qt::CaseInsensitive); }
};

// The names that the starts of the members share.
// The client's (its own Part; the family's default).
QStringList limpezaDoCliente();
// The legal-entity template's: the key and the operation, search and kind
// combos; the search text, the name, trade name, number and complement, the
// address labels and the two dates; the postal code and the CNPJ.
QStringList limpezaDoModelo();
// The supplier's and its kin's (warehouse, service provider): the key, the
// country and state labels and the two dates; the name, trade name, label,
// number, complement, IE and RG; the five masked boxes; the search and
// operation combos.
QStringList limpezaDeFornecedor();
// The income source's and the everyday supplier's: the key and the two
// dates; the name, trade name, number and complement; the operation combo.
QStringList limpezaDiaDia();

}  // namespace korv

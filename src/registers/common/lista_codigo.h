#pragma once
// A list of a reference table's names on a member's page whose pick keeps
// the name's code in a hidden label, the code a column of the main row
// keeps. The list is filled with the include's and the display's lists and
// then chooses nothing (no code stays behind it); the start empties it with
// its code where its clearing names the list; the display shows the stored
// code's name from its table, and a code the table lacks shows as none,
// the stored code kept by an alteration of that record that picks no other.
#include "registers/common/tela_entidade.h"

namespace korv {

struct ListaComCodigo {
    QString tabela, colunaNome, colunaCodigo;
    QString coluna;       // the main-row column that keeps the code
    const char *rotina;   // the pick's routine name
};

class BlocoListaCodigo : public QObject, public BlocoCadastro {
    Q_OBJECT
public:
    // The list `lista` of the screen `tela`, its code in `codigo`.
    BlocoListaCodigo(TelaEntidade &tela, QComboBox *lista, QString &codigo, const ListaComCodigo &def);

    // The pick: the code of the item picked (two rows may share a name),
    // else of the name shown; an empty text does nothing.
    void escolhido();

    void blocoLimpar() override;
    void blocoCarregarCombos() override;
    void blocoDoRegistro(const RegistroEntidade &r) override;
    void blocoParaRegistro(RegistroEntidade &r) override;

private:
    TelaEntidade &m_tela;
    QComboBox *m_lista;
    QString &m_codigo;
    ListaComCodigo m_def;
    // The record shown and the stored code it showed as none.
    qint64 m_crsOculto = 0;
    QVariant m_oculto;
};

}  // namespace korv

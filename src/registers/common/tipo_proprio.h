#pragma once
// A member of the legal-entity template whose register combo lists a type
// table of its own instead of the species (the authorised entity's
// authorisation types, the condominium's types): the type's name in the
// combo, its code in a column of the row. Their state registration is the
// option pair, with no IE indicator.
#include "registers/common/tela_entidade.h"

namespace korv {

struct TipoProprio {
    QString tabela;        // e.g. "SIS_RS_RAZAOAUTO_TIPO"
    QString colunaNome;    // the name listed, e.g. "NOME_TIPOAUTORIZA"
    QString colunaCodigo;  // its code in the type table, e.g. "cTauto"
    QString coluna;        // the row's column that keeps the code
    bool naAlteracao = true;  // an update writes the code too
    QString nomeCombo;     // object name the register combo takes ("" keeps CMBCADASTRO)
    // The display takes the code from the type table, as the name: a stored
    // code whose type row is gone shows none (false: the row's code stays).
    bool codigoDaTabela = false;
    // The list takes typed text, and a text typed over the type picked is no
    // type until one is picked: its code is let go (false: typing changes no
    // code).
    bool digitadoSemCodigo = false;
};

// The profile switches such a member needs over modeloJuridico(): no species,
// the plain register kind 1, no class or type preset, the option pair for the
// state registration (no IE indicator), and `mensagem` when no type was chosen.
void usarTipoProprio(PerfilCadastro &p, const QString &rotulo, const QString &mensagem);
// Operations known by their option texts, given as include, consult and maintenance.
void operacoesPorTexto(PerfilCadastro &p, const QVector<QPair<qint32, QString>> &processos);

class BlocoTipoProprio : public BlocoCadastro {
public:
    BlocoTipoProprio(TelaEntidade &tela, TipoProprio tipo);

    // The code of the type chosen (LBLcTauto, LBLcRSCOND); empty when none.
    QString codigo;
    // The member's reaction to a type chosen, once the code is known.
    std::function<void()> aoEscolher;

    // The type's code goes with the register combo that shows its name.
    void blocoLimpar() override;
    void blocoCarregarCombos() override;
    void blocoParaRegistro(RegistroEntidade &r) override;
    void blocoDoRegistro(const RegistroEntidade &r) override;

private:
    void escolhido();
    TelaEntidade &m_tela;
    TipoProprio m_tipo;
    // The type name the code was set for: a list that takes typing may show
    // another text typed over it.
    QString m_nomeDoCodigo;
    // The stored code the display showed as none, its type row being gone:
    // a save that picked no type writes it back as stored.
    QString m_codigoOculto;
};

}  // namespace korv

#pragma once
// The income source and everyday supplier registers: one screen of the
// legal-entity register family without documents, in two profiles. Both
// keep one main address, the main contact and the status of a new record;
// the income source also its kind and species of income. The income source
// keeps its postal code; the everyday supplier keeps the address its postal
// code found as text with its country.
#include "registers/common/tela_entidade.h"

namespace korv {

// What a profile of the pair names on its own.
struct MembroDiaDia {
    int idtRS, cfs;
    const char *classe, *titulo, *nome;  // class name, window caption, noun in the texts
    qint32 incluir, consultar, reparar;
    const char *operacao;  // the register in the option texts
    bool fornecedor;
};

// The profile the pair shares, with what the member names on its own.
PerfilCadastro perfilDiaDia(const MembroDiaDia &m);

const PerfilCadastro &perfilRendaGanho();

class TelaDiaDia : public TelaEntidade, public BlocoCadastro {
    Q_OBJECT
public:
    explicit TelaDiaDia(const PerfilCadastro &perfil);

    void blocoLimpar() override;
    void blocoMostrarObjetos() override;
    void blocoParaRegistro(RegistroEntidade &r) override;
    void blocoMostrarDados(const Recordset &rs) override;
    QString blocoSelecao() const override;

protected:
    void montarRelacionamento() override;
    // The income source's start names its register in the kind's box.
    void aposIdentificar() override;

private:
    void ocultarLinha(QGridLayout *g, QWidget *w);
    // The street name of the address shown (an address kept as text): the
    // postal code's, or the row's.
    QString m_rua;
};

class SIS_FRMCADASTRO_RENDA_GANHO : public TelaDiaDia {
    Q_OBJECT
public:
    SIS_FRMCADASTRO_RENDA_GANHO() : TelaDiaDia(perfilRendaGanho()) {}
};

}  // namespace korv

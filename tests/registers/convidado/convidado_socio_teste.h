#pragma once
// The guest and the partner-shareholder as one table: each member's screen,
// operations and how a new record is filled, and the fixture that wires both.
#include "../common/aparencia_teste.h"
#include "../common/regras_caixas_teste.h"
#include "../common/apoio_teste.h"
#include "../common/carimbos_teste.h"
#include "../common/cep_nacional_teste.h"
#include "address/receptor_cep.h"
#include "core/entidades.h"
#include "registers/common/contato_cadastro.h"
#include "registers/common/fixture_entidade.h"
#include "registers/common/membro_juridico_teste.h"
#include "registers/common/receptores.h"
#include "registers/convidado/ligar.h"
#include "registers/convidado/convidado.h"
#include "registers/socio/ligar.h"
#include "registers/socio/socio.h"
#include "ui/registro_telas.h"

#include <QMenu>
#include <QSignalSpy>
#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

// One member: its screen, its operations' option texts and what it alone asks for on include.
struct Membro {
    const char *nome;
    TelaJuridica &(*abrir)();
    void (*fechar)();
    const char *incluir, *consultar, *reparar;
    void (*proprios)(TelaJuridica &);
};

void nadaProprio(TelaJuridica &) {}
void cotasDoSocio(TelaJuridica &t) {
    auto &s = static_cast<SIS_FRMCADASTRO_SOCIO &>(t);
    s.TXTPERCENTUAL->setText(QStringLiteral("12,5"));
    s.TXTvCAPSOCIAL->setText(QStringLiteral("1.234,56"));
}

const QList<Membro> &membros() {
    static const QList<Membro> m{
        {"convidado", abrirTela<SIS_FRMCADASTRO_CONVIDADO>, fecharTela<SIS_FRMCADASTRO_CONVIDADO>,
         "IRS10-CADASTRAR CONVIDADO", "CRS10-CONSULTAR CONVIDADO", "ERS10-MANUTENÇÃO CONVIDADO", nadaProprio},
        {"socio", abrirTela<SIS_FRMCADASTRO_SOCIO>, fecharTela<SIS_FRMCADASTRO_SOCIO>, "IRS06-CADASTRAR SOCIO",
         "CRS06-CONSULTAR SOCIO", "ERS06-MANUTENÇÃO SOCIO", cotasDoSocio},
    };
    return m;
}

class Pessoas : public JuridicaTeste {
protected:
    void ligar() override {
        ligarConvidado();
        ligarSocio();
    }
    void fecharTelas() override {
        for (const Membro &m : membros()) m.fechar();
    }
    static void escolherOperacao(TelaJuridica &t, const char *texto) { escolher(t.CMBSEL, QString::fromUtf8(texto)); }
    // A new person with every value the checks ask for; returns its key (0: not saved).
    qint64 incluir(const Membro &m, TelaJuridica &t, const QString &nome, const QString &fantasia, const QString &cpf) {
        escolherOperacao(t, m.incluir);
        EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
        t.TXTNOMECLIENTE->setText(nome);
        t.TXTFANTASIA->setText(fantasia);
        t.MSKCPF->setMaskText(cpf);
        t.TXTRG->setText(QStringLiteral("123456"));
        cep(t.endPrincipal, QStringLiteral("01310-100"));
        t.endPrincipal->TXTNUMERO->setText(QStringLiteral("500"));
        t.MSKTELEFONE->setMaskText(QStringLiteral("3333-4444"));
        m.proprios(t);
        return salvar(t);
    }
    // The record shown from the direct search by name, under an operation.
    void mostrar(TelaJuridica &t, const char *operacao, const QString &nome) {
        selecionar(t, QString::fromUtf8(operacao), nome);
        ASSERT_EQ(t.LBLPROCESSO, "SEL");
    }
};

}  // namespace

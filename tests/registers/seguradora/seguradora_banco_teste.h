#pragma once
// The insurer and the bank as one table: each member's screen, operations
// and how a new record is filled, and the fixture that wires both.
#include "../common/aparencia_teste.h"
#include "../common/regras_caixas_teste.h"
#include "address/receptor_cep.h"
#include "../common/carimbos_teste.h"
#include "core/entidades.h"
#include "registers/banco/banco.h"
#include "registers/banco/ligar.h"
#include "registers/common/contato_cadastro.h"
#include "registers/common/membro_juridico_teste.h"
#include "registers/seguradora/ligar.h"
#include "registers/seguradora/seguradora.h"
#include "ui/registro_telas.h"

#include <QDate>
#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

const QString IE_SP = QStringLiteral("110042490114");

// One member: how the test opens and unloads its screen and fills what only it asks for.
struct Membro {
    const char *nome;
    MembroJuridico (*dados)();
    TelaJuridica &(*abrir)();
    void (*fechar)();
    void (*preencher)(TelaJuridica &);
};

void escolherItem(QComboBox *c, const QString &texto) {
    const int i = c->findText(texto);
    ASSERT_GE(i, 0) << texto.toStdString();
    c->setCurrentIndex(i);
    emit c->activated(i);
}

// The insurer: its species, and a contributor's registration.
void preencherSeguradora(TelaJuridica &t) {
    escolherItem(t.CMBESPECIE, QStringLiteral("RESSEGURADORA"));
    escolherItem(t.CMBINDICADORIE, QStringLiteral("1-CONTRIBUINTE DO ICMS"));
    t.TXTIE->setText(IE_SP);
}

// The bank: species, institution type, the bank of the central bank's list and the agency.
void preencherBanco(TelaJuridica &tj) {
    auto &t = static_cast<SIS_FRMCADASTRO_BANCO &>(tj);
    escolherItem(t.CMBESPECIE_RS, QStringLiteral("BANCO PRIVADO"));
    escolherItem(t.CMBTIPO_RS, QStringLiteral("BANCO MULTIPLO"));
    escolherItem(t.CMBBANCO, QStringLiteral("ITAU UNIBANCO"));
    t.TXTAGENCIA->setText(QStringLiteral("0910"));
    t.TXTDV_AGENCIA->setText(QStringLiteral("7"));
    t.TXTGERENTE->setText(QStringLiteral("MARIA"));
}

const QList<Membro> &membros() {
    static const QList<Membro> m{
        {"seguradora", membroSeguradora, abrirTela<SIS_FRMCADASTRO_SEGURADORA>, fecharTela<SIS_FRMCADASTRO_SEGURADORA>,
         preencherSeguradora},
        {"banco", membroBanco, abrirTela<SIS_FRMCADASTRO_BANCO>, fecharTela<SIS_FRMCADASTRO_BANCO>, preencherBanco},
    };
    return m;
}

class SeguradoraBanco : public JuridicaTeste {
protected:
    void ligar() override {
        ligarSeguradora();
        ligarBanco();
    }
    void fecharTelas() override {
        for (const Membro &m : membros()) m.fechar();
    }
    void SetUp() override {
        JuridicaTeste::SetUp();
        // A session that started another day.
        DATA_SISTEMA_SQL = QStringLiteral("2001-01-02");
    }
    using JuridicaTeste::texto;
    static QString texto(const Membro &m, qint32 pse) { return texto(m.dados(), pse); }
    // A new record with every value the checks ask for; its key (0: not saved).
    qint64 incluir(const Membro &m, TelaJuridica &t, const QString &nome, const QString &fantasia, const QString &cnpj) {
        const PerfilCadastro &p = t.perfil();
        escolherOperacao(t, texto(m, p.operacoes.incluir));
        EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
        m.preencher(t);
        t.TXTNOMECLIENTE->setText(nome);
        t.TXTFANTASIA->setText(fantasia);
        t.MSKCNPJ->setMaskText(cnpj);
        cep(t.endPrincipal, QStringLiteral("01310-100"));
        t.endPrincipal->TXTNUMERO->setText(QStringLiteral("500"));
        t.MSKTELEFONE->setMaskText(QStringLiteral("3333-4444"));
        t.TXTSITE->setText(QStringLiteral("WWW.EXEMPLO.COM"));
        const qint64 antes = contar(p.tabela);
        t.BtSalvar->click();
        if (contar(p.tabela) == antes) return 0;
        return valor(QStringLiteral("SELECT MAX(CRS) FROM %1").arg(p.tabela)).toLongLong();
    }
};

}  // namespace

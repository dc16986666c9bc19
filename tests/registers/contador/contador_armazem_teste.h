/*
 * Drives both registers through one table of function pointers, so a test can loop over the
 * members and run the same steps on each screen through the TelaEntidade base. An include chooses
 * the operation, fills the boxes through the member's own filler and saves, giving back the new
 * key. A search then lists records in the result grid, and picking a row puts one on show. The
 * order of the table matters, because tests pair it by position with their expected values.
 */
#pragma once
// The accounting firm and the warehouse as one table: each member's screen,
// operations and how a new record is filled, and the fixture that wires both.
#include "../common/aparencia_teste.h"
#include "../common/regras_caixas_teste.h"
#include "../common/apoio_teste.h"
#include "../common/listas_teste.h"
#include "../common/carimbos_teste.h"
#include "core/entidades.h"
#include "registers/armazem/ligar.h"
#include "registers/armazem/armazem.h"
#include "registers/common/contato_cadastro.h"
#include "registers/common/fixture_entidade.h"
#include "registers/common/membro_juridico_teste.h"
#include "registers/contador/ligar.h"
#include "registers/contador/contador.h"

#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

// One member: its screen, its operations and how a new record is filled.
struct Membro {
    const char *nome;
    TelaEntidade &(*abrir)();
    void (*fechar)();
    QString incluir, consultar, manutencao;
    // Also tells the members apart: the fixture's include compares this pointer with
    // preencherArmazem.
    void (*preencher)(TelaEntidade &t, const QString &nome, const QString &cnpj);
    // The owner's name the contact register shows for the record on screen.
    QString (*dono)(TelaEntidade &t);
};

void cepPrincipal(TelaEntidade &t) {
    t.endPrincipal->MSKCEP->setMaskText(QStringLiteral("01310-100"));
    // Return runs the postal-code lookup that gives the record its IDcep, 9001 in the tests.
    QTest::keyClick(t.endPrincipal->MSKCEP, Qt::Key_Return);
    t.endPrincipal->TXTNUMERO->setText(QStringLiteral("500"));
    t.MSKTELEFONE->setMaskText(QStringLiteral("3333-4444"));
    t.TXTCONTATOPRINCIPAL->setText(QStringLiteral("JOAO"));
}

void preencherContador(TelaEntidade &te, const QString &nome, const QString &cnpj) {
    // The cast is unchecked, so this filler may only be given the accounting firm's screen.
    auto &t = static_cast<SIS_FRMCADASTRO_CONTADOR &>(te);
    t.TXTNOMECLIENTE->setText(nome);
    // "ESCRITORIO UM" gives "CARLOS ESCR", the value a test expects back.
    t.TXTCONTADOR->setText(QStringLiteral("CARLOS ") + nome.left(4));
    t.MSKCNPJ->setMaskText(cnpj);
    t.MSKCPF->setMaskText(CPF_A);
    t.TXTCRC->setText(QStringLiteral("123456"));
    t.TXTSITE->setText(QStringLiteral("WWW.CONTABIL.COM"));
    cepPrincipal(t);
}

void preencherArmazem(TelaEntidade &t, const QString &nome, const QString &cnpj) {
    t.TXTNOMECLIENTE->setText(nome);
    // "ALFA D'OESTE" has exactly 12 characters and fits whole here, while the label below keeps
    // "ALFA D".
    t.TXTFANTASIA->setText(nome.left(12));
    t.TXTETIQUETA->setText(nome.left(6));
    t.MSKCNPJ->setMaskText(cnpj);
    t.TXTIE->setText(QStringLiteral("110042490114"));
    const int i = t.CMBINDICADORIE->findText(QStringLiteral("1-CONTRIBUINTE DO ICMS"));
    t.CMBINDICADORIE->setCurrentIndex(i);
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so the signal is sent
    // by hand.
    emit t.CMBINDICADORIE->activated(i);
    cepPrincipal(t);
}

const QList<Membro> &membros() {
    static const QList<Membro> m{
        {"contador", abrirTela<SIS_FRMCADASTRO_CONTADOR, TelaEntidade>, fecharTela<SIS_FRMCADASTRO_CONTADOR>,
         u"IRS11-CADASTRAR CONTABILIDADE"_s, u"CRS11-CONSULTAR CONTABILIDADE"_s, u"ERS11-MANUTENÇÃO CONTABILIDADE"_s,
         preencherContador, [](TelaEntidade &t) { return static_cast<SIS_FRMCADASTRO_CONTADOR &>(t).TXTCONTADOR->text(); }},
        {"armazem", abrirTela<SIS_FRMCADASTRO_ARMAZEM, TelaEntidade>, fecharTela<SIS_FRMCADASTRO_ARMAZEM>, u"IRS02-CADASTRAR ARMAZEM"_s,
         u"CRS02-CONSULTAR ARMAZEM"_s, u"ERS02-MANUTENÇÃO ARMAZEM"_s, preencherArmazem,
         [](TelaEntidade &t) { return t.TXTNOMECLIENTE->text(); }},
    };
    return m;
}

class ContabilidadeArmazem : public JuridicaTeste {
protected:
    void ligar() override {
        ligarContador();
        ligarArmazem();
    }
    void fecharTelas() override {
        // Reaches both members, including one the test never opened.
        for (const Membro &m : membros()) m.fechar();
    }
    qint64 incluir(const Membro &m, TelaEntidade &t, const QString &nome, const QString &cnpj) {
        escolherOperacao(t, m.incluir);
        EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
        // The warehouse's include presets no kind: the plain one is picked, then the company class.
        if (m.preencher == preencherArmazem) {
            escolher(t.CMBCADASTRO, QStringLiteral("RAZAO"));
            escolher(t.CMBCLASSE, QStringLiteral("PESSOA JURIDICA"));
        }
        m.preencher(t, nome, cnpj);
        // A refused save returns 0 and the screen stays in "INCLUIR".
        return salvar(t);
    }
    // The keys the result grid lists, in order.
    static QStringList chaves(TelaEntidade &t) {
        QStringList r;
        // Row 0 holds the headings, so a search without matches gives an empty list.
        for (int i = 1; i < t.GRIDDADOS->Rows(); ++i) r << t.GRIDDADOS->TextMatrix(i, 0);
        // Keys sort as text: "10" comes before "9".
        r.sort();
        return r;
    }
    // The text may stand anywhere in the name: "NORTE" finds "BETA NORTE".
    void pesquisarNome(TelaEntidade &t, const QString &operacao, const QString &nome) {
        escolherOperacao(t, operacao);
        t.pesquisa->TXTPESQUISA->setText(nome);
        QTest::keyClick(t.pesquisa->TXTPESQUISA, Qt::Key_Return);
    }
    void mostrar(TelaEntidade &t, const QString &operacao, const QString &nome) {
        pesquisarNome(t, operacao, nome);
        // The headings plus exactly one match; a failure here leaves only this helper, and the
        // calling test runs on.
        ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
        // The click handler takes no row, so the current one must be set first.
        t.GRIDDADOS->setRow(1);
        t.GRIDDADOS_Click();
        ASSERT_EQ(t.LBLPROCESSO, "SEL");
    }
};

}  // namespace

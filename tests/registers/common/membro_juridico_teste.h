#pragma once
// The members of the legal-entity template under test: how a case opens and
// unloads a member's screen, chooses one of its operations, shows a stored
// record from the direct search and reads a column of its row.
#include "../common/apoio_teste.h"
#include "../common/contato_teste.h"
#include "registers/common/contato_cadastro.h"
#include "registers/common/fixture_entidade.h"
#include "registers/common/tela_juridica.h"
#include "ui/tela.h"

#include <QLabel>
#include <QTest>
#include <functional>
#include <iostream>

namespace korv::teste {

// A member's screen of class T, shown; `B`: the base the case drives it as.
template <class T, class B = TelaJuridica>
B &abrirTela() {
    auto &t = tela<T>();
    t.show();
    return t;
}

template <class T>
void fecharTela() {
    if (Global<T>::existe()) Global<T>::descarregar();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

template <const PerfilCadastro &(*P)()>
TelaJuridica &abrirMembroJuridico() {
    return abrirTela<TelaMembroJuridico<P>>();
}

template <const PerfilCadastro &(*P)()>
void fecharMembroJuridico() {
    fecharTela<TelaMembroJuridico<P>>();
}

// The address block shows the city's and the country's codes beside their
// names: both labels on view, each holding the block's code, the city's not
// empty.
inline ::testing::AssertionResult codigosDaCidadeEDoPaisAVista(const BlocoEndereco &e) {
    auto *cmun = e.FRA_CAD->findChild<QLabel *>(QStringLiteral("LBLCMUN"));
    auto *cpais = e.FRA_CAD->findChild<QLabel *>(QStringLiteral("LBLCPAIS"));
    if (!cmun || !cpais) return ::testing::AssertionFailure() << "no LBLCMUN or LBLCPAIS label";
    if (!cmun->isVisibleTo(e.FRA_CAD) || !cpais->isVisibleTo(e.FRA_CAD))
        return ::testing::AssertionFailure() << "a code label is hidden";
    if (e.LBLCMUN.isEmpty()) return ::testing::AssertionFailure() << "no city code";
    if (cmun->text() != e.LBLCMUN || cpais->text() != e.LBLCPAIS)
        return ::testing::AssertionFailure() << "shown " << cmun->text().toStdString() << "/"
                                             << cpais->text().toStdString() << ", held "
                                             << e.LBLCMUN.toStdString() << "/" << e.LBLCPAIS.toStdString();
    return ::testing::AssertionSuccess();
}

class JuridicaTeste : public EntidadeTeste {
protected:
    // The wiring of the members under test (run before the database is
    // made) and the unloading of their screens after each case.
    virtual void ligar() = 0;
    virtual void fecharTelas() = 0;
    void SetUp() override {
        ligar();
        BancoTeste::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        semearReferencias();
    }
    void TearDown() override {
        if (HasFailure()) std::cerr << dlg->textos().join(QLatin1Char('|')).toStdString() << "\n";
        fecharTelas();
        descarregarPendentes();
        BancoTeste::TearDown();
    }
    // The option text of a member's operation in the catalogue.
    static QString texto(const MembroJuridico &m, qint32 pse) {
        for (const auto &p : m.processos)
            if (p.first == pse) return p.second;
        return {};
    }
    static void escolherOperacao(TelaEntidade &t, const QString &texto) {
        const int i = t.CMBSEL->findText(texto);
        ASSERT_GE(i, 0) << texto.toStdString();
        t.CMBSEL->setCurrentIndex(i);
        emit t.CMBSEL->activated(i);
    }
    // The complement kind and, in the search, the search kind, the direct
    // search's field and the sort take a typed text as it stands; only a pick
    // runs their rule. The criteria list of "OUTROS" takes none.
    static void conferirCombosTomamOTexto(TelaEntidade &t, const QString &incluir, const QString &consultar) {
        const auto digitado = [](QComboBox *c) {
            c->setCurrentIndex(-1);
            c->setFocus();
            QTest::keyClicks(c, QStringLiteral("X"));
            return c->currentText();
        };
        escolherOperacao(t, incluir);
        BlocoEndereco *e = t.endPrincipal;
        const QString cce = e->LBLCCE;
        EXPECT_EQ(digitado(e->CMBCOMPLEMENTO), "X");
        EXPECT_EQ(e->LBLCCE, cce);
        t.BTCancel->click();
        escolherOperacao(t, consultar);
        EXPECT_EQ(digitado(t.pesquisa->CMBOPCAO), "X");
        escolher(t.pesquisa->CMBOPCAO, QStringLiteral("DIRETO GRID"));
        EXPECT_EQ(digitado(t.pesquisa->CMBPESQUISARPOR), "X");
        EXPECT_EQ(digitado(t.pesquisa->CMBORDENAR), "X");
        escolher(t.pesquisa->CMBOPCAO, QStringLiteral("OUTROS"));
        auto *k = t.pesquisa->CMBSELPESQUISA;
        k->setFocus();
        QTest::keyClicks(k, QStringLiteral("F"));
        EXPECT_EQ(k->currentText(), "CEP");
    }
    // The record shown from the direct search by trade name, under an operation.
    void mostrar(TelaEntidade &t, const QString &operacao, const QString &fantasia) {
        escolherOperacao(t, operacao);
        escolher(t.pesquisa->CMBPESQUISARPOR, QStringLiteral("FANTASIA"));
        t.pesquisa->TXTPESQUISA->setText(fantasia);
        QTest::keyClick(t.pesquisa->TXTPESQUISA, Qt::Key_Return);
        ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
        t.GRIDDADOS->setRow(1);
        t.GRIDDADOS_Click();
        ASSERT_EQ(t.LBLPROCESSO, "SEL");
    }
    // The window keeps 12000 by 9000 twips in every mode: at the start, the
    // include, the consult with each search kind, a record shown under the
    // maintenance operation and its alteration.
    void conferirTamanhoEmCadaModo(TelaEntidade &t, const QString &incluir, const QString &consultar,
                                   const QString &manter) {
        QCoreApplication::processEvents();
        QList<QSize> tamanhos{t.frameGeometry().size()};
        escolherOperacao(t, incluir);
        QCoreApplication::processEvents();
        tamanhos << t.frameGeometry().size();
        t.BTCancel->click();
        escolherOperacao(t, consultar);
        QCoreApplication::processEvents();
        tamanhos << t.frameGeometry().size();
        escolher(t.pesquisa->CMBOPCAO, QStringLiteral("OUTROS"));
        QCoreApplication::processEvents();
        tamanhos << t.frameGeometry().size();
        t.BTCancel->click();
        sql(QStringLiteral("INSERT INTO %1 (IDtRS, IDcRS, RAZAO_SOCIAL, FANTASIA, CLASSE, IE, SIT_REG) "
                           "VALUES (%2, 1, 'TAMANHO', 'TAMANHO', 'J', 'ISENTO', 'E')")
                .arg(t.perfil().tabela)
                .arg(t.perfil().idtRS));
        mostrar(t, manter, QStringLiteral("TAMANHO"));
        QCoreApplication::processEvents();
        tamanhos << t.frameGeometry().size();
        // No page asks for more height than the window has inside its frame.
        EXPECT_LE(t.minimumSizeHint().height(), t.height());
        t.BTALTERAR->click();
        QCoreApplication::processEvents();
        tamanhos << t.frameGeometry().size();
        EXPECT_EQ(tamanhos, QList<QSize>(6, QSize(800, 600)));
    }
    // The record shown, altered: its name changed to "NOVA" and saved, and the row then holds it.
    void renomearEmAlteracao(TelaEntidade &t, qint64 crs) {
        t.BTALTERAR->click();
        ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
        t.TXTNOMECLIENTE->setText(QStringLiteral("NOVA"));
        dlg->limpar();
        t.BtSalvar->click();
        ASSERT_EQ(coluna(t, "RAZAO_SOCIAL", crs).toString(), "NOVA") << dlg->textos().join(u'|').toStdString();
    }
    // A contact attached through the contact register opened from the
    // record being altered (its owner's key and type handed over; an empty
    // caption is not compared); `conferir`: what a case checks further.
    void anexarContato(TelaEntidade &t, qint64 crs, const QString &nome, const QString &titulo = {},
                       const std::function<void(SIS_FRMCADASTRO_CONTATO &)> &conferir = {}) {
        contatoPelaTela(*dlg, QString::number(crs), QString::number(t.perfil().idtRS), titulo, nome, conferir);
        t.listas->BTCONTATO->click();
        descarregarPendentes();
    }
    // The record shown, its delete declined: the row stays, the record stays
    // shown (`modo`: the mode word the screen is left with; none: the one
    // the member's profile gives).
    void excluirRecusado(TelaEntidade &t, qint64 crs, const char *modo = nullptr) {
        dlg->limpar();
        dlg->responder(Resposta::Nao);
        t.BtExcluir->click();
        EXPECT_EQ(dlg->textos(), QStringList{t.perfil().textos.perguntaExcluir});
        // The mode word the question set stays, unless the member goes back.
        const TextosCadastro &x = t.perfil().textos;
        EXPECT_EQ(t.LBLPROCESSO, modo ? QString::fromLatin1(modo)
                                      : QString::fromLatin1(x.excluirReinicia && !x.recusaExcluirVolta ? "EXCLUIR" : "SEL"));
        EXPECT_EQ(coluna(t, "SIT_REG", crs).toString(), "E");
    }
    // The record shown deleted, its question answered yes: the row is marked only.
    void excluirConfirmado(TelaEntidade &t, qint64 crs) {
        dlg->limpar();
        dlg->responder(Resposta::Sim);
        t.BtExcluir->click();
        EXPECT_EQ(dlg->textos(), QStringList{t.perfil().textos.perguntaExcluir});
        EXPECT_EQ(coluna(t, "SIT_REG", crs).toString(), "X");
        EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    }
    QVariant coluna(const TelaEntidade &t, const char *col, qint64 crs) {
        return valor(QStringLiteral("SELECT %1 FROM %2 WHERE CRS = ?").arg(QLatin1String(col), t.perfil().tabela), {crs});
    }
};

}  // namespace korv::teste

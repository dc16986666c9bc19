// The module settings screens: every profile opened, shown, edited, saved and
// read back; the first save of a missing row; nulls loaded; the checks; the
// purchasing abandon; the installation chain through the module pages.
#include "app/areas.h"
#include "modulos_fixture.h"
#include "core/alteracao.h"
#include "core/esquema.h"
#include "core/globais.h"
#include "core/numeros.h"
#include "core/transacao_repetida.h"
#include "platform/dialogs.h"
#include "platform/encerrar.h"
#include "platform/scripted_dialogs.h"
#include "platform/tabstrip.h"
#include "settings/cadeia_instalacao.h"
#include "settings/fiscal_telas.h"
#include "settings/modulo_telas.h"
#include "session/painel_formulario.h"
#include "settings/parametros_sistema.h"
#include "settings/supervisor_painel.h"
#include "support/impasse.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QSqlRecord>
#include <QStackedWidget>
#include <QTest>

#include <functional>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace korv;
using namespace korv::modulos;
using korv::teste::ModulosTeste;

namespace {

// Every member of the settings family: the module screens, the compact
// fiscal copies and the full fiscal screen.
QList<const PerfilModulo *> todosOsPerfis() {
    QList<const PerfilModulo *> todos;
    int n = 0;
    const PerfilModulo *ps = perfis(&n);
    for (int i = 0; i < n; ++i) todos << &ps[i];
    ps = perfisFiscais(&n);
    for (int i = 0; i < n; ++i) todos << &ps[i];
    todos << &perfilFiscalCompleto();
    return todos;
}

QStringList partes(const char *s) { return s ? QString::fromUtf8(s).split(u'|') : QStringList(); }

class Modulos : public ModulosTeste {
protected:
    void fechar(ModuloConfiguracao &t) {
        t.descarregar();
        descarregarTelas();
    }
    static QWidget *w(ModuloConfiguracao &t, const QString &nome) { return t.controles.value(nome); }
    static QWidget *w(ModuloConfiguracao &t, const char *nome) { return t.controles.value(QString::fromUtf8(nome)); }

    // Whether the consult mode leaves the control's frame enabled.
    static bool livreNaConsulta(ModuloConfiguracao &t, const PerfilModulo &p, QWidget *c) {
        for (const QString &q : partes(p.quadroSempreLivre))
            if (q == u"*"_s || (w(t, q) && w(t, q)->isAncestorOf(c))) return true;
        return false;
    }
    // The control of the first binding.
    static QWidget *primeiro(ModuloConfiguracao &t, const PerfilModulo &p) {
        return w(t, QString::fromUtf8(p.ligacoes[0].controle).section(u'|', 0, 0).section(u'=', 0, 0));
    }
    // The state of every bound control, as text.
    static QStringList retrato(ModuloConfiguracao &t, const PerfilModulo &p) {
        QStringList r;
        for (int i = 0; i < p.nLigacoes; ++i) {
            const Ligacao &l = p.ligacoes[i];
            // A column the screen does not show is not read back either.
            if (!l.coluna || l.tipo == Liga::Fixo || partes(p.naoMostra).contains(QString::fromLatin1(l.coluna)))
                continue;
            // Nor one shown only under a switch that is clear.
            if (l.mostraSe && !qobject_cast<QAbstractButton *>(w(t, l.mostraSe))->isChecked()) continue;
            QString s = QString::fromLatin1(l.coluna) + u'=';
            if (l.tipo == Liga::Opcoes) {
                for (const QString &par : partes(l.controle))
                    if (w(t, par.section(u'=', 0, 0))->property("checked").toBool()) s += par;
            } else if (auto *e = qobject_cast<QLineEdit *>(w(t, l.controle))) {
                // An amount by its value: typed "1.234,50", it may be shown "1.234,5".
                double d = 0;
                s += l.tipo == Liga::Decimal && lerDecimalBR(e->text(), &d) ? QString::number(d) : e->text();
            } else if (auto *cb = qobject_cast<QComboBox *>(w(t, l.controle))) {
                // A number picked as "2 DIAS" is shown again as "2".
                s += l.tipo == Liga::ComboNumero ? cb->currentText().section(u' ', 0, 0) : cb->currentText();
                if (l.rotulo) s += u'/' + qobject_cast<QLabel *>(w(t, l.rotulo))->text();
            } else if (auto *cx = qobject_cast<QCheckBox *>(w(t, l.controle))) {
                s += cx->isChecked() ? u"1"_s : u"0"_s;
            } else if (auto *rotulo = qobject_cast<QLabel *>(w(t, l.controle))) {
                s += rotulo->text();  // a folder's path label
            }
            r << s;
        }
        return r;
    }

    // Gives every bound control a value other than the designed one, and
    // every checked field a value.
    static void preencher(ModuloConfiguracao &t, const PerfilModulo &p) {
        for (int i = 0; i < p.nLigacoes; ++i) {
            const Ligacao &l = p.ligacoes[i];
            for (const QString &g : partes(l.portao)) w(t, g)->setProperty("checked", true);
            switch (l.tipo) {
            case Liga::Texto: qobject_cast<QLineEdit *>(w(t, l.controle))->setText(u"D'AVILA 7"_s); break;
            case Liga::Inteiro: qobject_cast<QLineEdit *>(w(t, l.controle))->setText(u"12"_s); break;
            case Liga::Decimal: qobject_cast<QLineEdit *>(w(t, l.controle))->setText(u"1.234,50"_s); break;
            case Liga::Caixa: {
                auto *cx = qobject_cast<QCheckBox *>(w(t, l.controle));
                cx->setChecked(!cx->isChecked());
                break;
            }
            case Liga::Opcoes:
                if (!l.portao) w(t, partes(l.controle).last().section(u'=', 0, 0))->setProperty("checked", true);
                break;
            case Liga::Combo:
            case Liga::ComboValor:
            case Liga::ComboNumero:
            case Liga::Codigo: {
                auto *cb = qobject_cast<QComboBox *>(w(t, l.controle));
                if (cb->count() > 1) {
                    cb->setCurrentIndex(1);
                    emit cb->activated(1);
                } else {
                    cb->setEditText(u"TIPO NOVO"_s);
                }
                break;
            }
            case Liga::Fixo:
            case Liga::Pasta: break;
            }
        }
        for (int i = 0; i < p.nVerificacoes; ++i) {
            QWidget *c = w(t, p.verificacoes[i].controle);
            if (auto *e = qobject_cast<QLineEdit *>(c); e && e->text().isEmpty()) e->setText(u"3"_s);
            if (auto *cb = qobject_cast<QComboBox *>(c); cb && cb->currentText().isEmpty()) {
                cb->setCurrentIndex(0);
                emit cb->activated(0);
            }
        }
    }
    // An alteration of every bound control, as `preencher` types it, applied:
    // a list with no item to pick stays empty where it may (a typed name is
    // refused); a required one keeps the typed text. The state typed is
    // returned; the apply shows no message.
    QStringList alterarEAplicar(ModuloConfiguracao &t, const PerfilModulo &p) {
        escolher(t, opcao(p.cfs, "ALTERAR"));
        t.BTALTERAR_Click();
        preencher(t, p);
        for (int k = 0; k < p.nLigacoes; ++k) {
            bool exigida = false;
            for (int i = 0; i < p.nVerificacoes; ++i)
                exigida = exigida || qstrcmp(p.verificacoes[i].controle, p.ligacoes[k].controle) == 0;
            if (auto *cb = qobject_cast<QComboBox *>(w(t, p.ligacoes[k].controle));
                cb && !exigida && cb->currentText() == u"TIPO NOVO"_s)
                cb->setEditText(QString());
        }
        const QStringList digitado = retrato(t, p);
        dlg->limpar();
        t.BTAPLICAR_Click();
        EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join(u'|').toStdString();
        return digitado;
    }
    // The screen opened again in consult shows `digitado`.
    void consultaMostra(const PerfilModulo &p, const QStringList &digitado) {
        ModuloConfiguracao &t = abrir(p.pagina.classe);
        escolher(t, opcao(p.cfs, "CONSULTAR"));
        EXPECT_EQ(retrato(t, p), digitado);
        fechar(t);
    }
    QVariant coluna(const PerfilModulo &p, const char *col) {
        return valor(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                         .arg(QLatin1String(col), QLatin1String(p.tabela), QLatin1String(p.chave)),
                     {cRSS});
    }
};

const PerfilModulo &perfilDe(const char *classe) {
    int n = 0;
    const PerfilModulo *p = perfis(&n);
    for (int i = 0; i < n; ++i)
        if (qstrcmp(p[i].pagina.classe, classe) == 0) return p[i];
    std::abort();
}

// ---- Every profile ---------------------------------------------------------------------

TEST_P(Modulos, CadaPerfilAbreMostraEditaGravaERelê) {
    int n = 0;
    const PerfilModulo *ps = perfis(&n);
    ASSERT_EQ(n, 10);
    for (int i = 0; i < n; ++i) {
        const PerfilModulo &p = ps[i];
        SCOPED_TRACE(p.pagina.classe);
        const QString alterar = opcao(p.cfs, "ALTERAR"), consultar = opcao(p.cfs, "CONSULTAR");
        // The catalogue's edit option is the profile's edit process, or the
        // screen's own option where that process is another screen's.
        EXPECT_EQ(valor(u"SELECT PSE FROM korvande_doc_pse_processo WHERE SEL = ?"_s, {alterar}).toString(),
                  QLatin1String(p.pagina.pseAlterarProprio ? p.pagina.pseAlterarProprio : p.pagina.pseAlterar));

        ModuloConfiguracao &t = abrir(p.pagina.classe);
        EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
        EXPECT_EQ(t.LBLCFS, QString::number(p.cfs));
        // The sales screen puts its display name into TELA_ATUAL only.
        EXPECT_EQ(t.LBLFORMULARIO, qstrcmp(p.pagina.classe, "SIS_FRMCONFVENDAS") == 0 ? QString()
                                                                                      : QLatin1String(p.formulario));
        EXPECT_TRUE(t.FRADADOS->isVisible() && t.BTSAIR->isVisible());
        EXPECT_FALSE(t.TABGERAL->isVisible());
        for (QPushButton *b : {t.BTCancel, t.BTAPLICAR, t.BTABORTAR, t.BTALTERAR, t.BTAVANCAR})
            EXPECT_FALSE(b->isVisible());

        // The view: read-only, no ALTERAR for another process.
        escolher(t, consultar);
        EXPECT_EQ(t.LBLPROCESSO, "SEL");
        EXPECT_TRUE(t.TABGERAL->isVisible());
        EXPECT_FALSE(t.FRADADOS->isVisible());
        EXPECT_FALSE(t.BTALTERAR->isVisible());
        EXPECT_TRUE(t.BTCancel->isVisible());
        if (p.nLigacoes > 0) {
            EXPECT_EQ(primeiro(t, p)->isEnabled(), livreNaConsulta(t, p, primeiro(t, p)));
        }
        escolher(t, alterar);
        EXPECT_TRUE(t.BTALTERAR->isVisible());
        t.BTALTERAR_Click();
        EXPECT_EQ(t.LBLPROCESSO, "ALTERAR");
        EXPECT_TRUE(t.BTAPLICAR->isVisible());
        if (p.nLigacoes > 0) EXPECT_TRUE(primeiro(t, p)->isEnabled());

        preencher(t, p);
        const QStringList antes = retrato(t, p);
        dlg->limpar();
        t.BTAPLICAR_Click();
        EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join(u'\n').toStdString();
        EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
        if (p.tabela) {
            // The first save inserted the installation's row.
            EXPECT_EQ(contar(QLatin1String(p.tabela), QLatin1String(p.chave) + u" = ?"_s, {cRSS}), 1);
            for (int k = 0; k < p.nLigacoes; ++k) {
                const Ligacao &l = p.ligacoes[k];
                if (l.tipo == Liga::Decimal) EXPECT_DOUBLE_EQ(coluna(p, l.coluna).toDouble(), 1234.5) << l.coluna;
                if (l.tipo == Liga::Inteiro) EXPECT_EQ(coluna(p, l.coluna).toInt(), 12) << l.coluna;
                if (l.tipo == Liga::Texto) EXPECT_EQ(coluna(p, l.coluna).toString(), u"D'AVILA 7"_s) << l.coluna;
            }
        }
        fechar(t);

        // Opened again, the view shows what was stored.
        ModuloConfiguracao &t2 = abrir(p.pagina.classe);
        escolher(t2, consultar);
        EXPECT_EQ(retrato(t2, p), antes);
        // A second save changes the row, never adds one.
        escolher(t2, alterar);
        t2.BTALTERAR_Click();
        t2.BTAPLICAR_Click();
        if (p.tabela) EXPECT_EQ(contar(QLatin1String(p.tabela)), 1);
        t2.BTSAIR_Click();
        descarregarTelas();
    }
}

// ---- Apply without a change -------------------------------------------------------------

// The stored value of a binding in one of two variants: the first or the
// last value of its switch or list (a combo's fixed items, when it has
// them); a number, a text or an existing folder.
QVariant valorGuardado(const PerfilModulo &p, const Ligacao &l, bool primeiro,
                       const std::function<QVariant(const QString &)> &consulta) {
    auto escolha = [&](const char *s) {
        const QStringList ps = partes(s);
        const QString p = primeiro ? ps.first() : ps.last();
        return QVariant(p.contains(u'=') ? p.section(u'=', 1) : p);
    };
    switch (l.tipo) {
    case Liga::Texto: return u"7"_s;
    case Liga::Inteiro: return 12;
    case Liga::Decimal: return 1234.5;
    case Liga::Caixa: return escolha(l.valores);
    case Liga::Opcoes: return escolha(l.controle);
    case Liga::Combo:
        for (int i = 0; i < p.nListas; ++i)
            if (p.listas[i].itens && qstrcmp(p.listas[i].combo, l.controle) == 0) return escolha(p.listas[i].itens);
        return primeiro ? u"MANUAL"_s : u"CMC7"_s;
    case Liga::ComboValor: return escolha(l.valores);
    case Liga::ComboNumero: return primeiro ? 10 : 3;
    case Liga::Codigo:
        return consulta(u"SELECT MIN(%1) FROM %2 WHERE %3 IS NOT NULL"_s.arg(
            QLatin1String(l.colCodigo), QLatin1String(l.tabela), QLatin1String(l.colNome)));
    case Liga::Fixo: return QString::fromUtf8(l.controle);
    case Liga::Pasta: return QDir::tempPath();
    }
    return {};
}

// The values of a stored row of a profile, each gated value closed when its switch is.
QHash<QString, QVariant> linhaDoPerfil(const PerfilModulo &p, bool primeiro,
                                       const std::function<QVariant(const QString &)> &consulta) {
    QHash<QString, QVariant> v;
    QHash<QString, bool> ligado;  // switches bound to a column: on or off in this row
    for (int i = 0; i < p.nLigacoes; ++i) {
        const Ligacao &l = p.ligacoes[i];
        if (!l.coluna) continue;
        v.insert(QString::fromLatin1(l.coluna), valorGuardado(p, l, primeiro, consulta));
        const QString guardado = v.value(QString::fromLatin1(l.coluna)).toString();
        if (l.tipo == Liga::Caixa) ligado.insert(QString::fromLatin1(l.controle), guardado == partes(l.valores).first());
        if (l.tipo == Liga::Opcoes)
            for (const QString &par : partes(l.controle)) ligado.insert(par.section(u'=', 0, 0), par.section(u'=', 1) == guardado);
    }
    for (int i = 0; i < p.nLigacoes; ++i) {
        const Ligacao &l = p.ligacoes[i];
        if (!l.coluna || !l.portao) continue;
        bool aberto = true;
        for (const QString &g : partes(l.portao)) aberto = aberto && ligado.value(g, true);
        // A stored row holds the member's value for null where it has one.
        const char *fechado = l.fechado ? l.fechado : l.nuloNaLinha;
        if (!aberto) v.insert(QString::fromLatin1(l.coluna), fechado ? QVariant(QString::fromUtf8(fechado)) : QVariant());
    }
    // A value shown only under a switch holds null while the switch is off,
    // as the screen keeps it (a gated one its closed value, set above).
    for (int i = 0; i < p.nLigacoes; ++i) {
        const Ligacao &l = p.ligacoes[i];
        if (l.coluna && l.mostraSe && !l.portao && !ligado.value(QString::fromLatin1(l.mostraSe), true))
            v.insert(QString::fromLatin1(l.coluna), QVariant());
    }
    return v;
}

// Each screen offers ALTERAR for its own edit process only. The catalogue a
// new database gets gives each screen's edit option that number (screens that
// share a number share the option's text); an option one digit off is
// another process and leaves the screen read-only.
// The screens map a chosen option's text back to its process by an equality
// search that takes the first row: no two live processes share a text.
TEST_P(Modulos, CatalogoNaoRepeteOTextoDeUmProcessoVivo) {
    QStringList repetidos;
    Recordset rs(&db(), QStringLiteral("SELECT SEL FROM korvande_doc_pse_processo WHERE SIT_REG = 'E' "
                                       "GROUP BY SEL HAVING COUNT(*) > 1"));
    for (; !rs.EOF_(); rs.MoveNext()) repetidos << rs.texto(QStringLiteral("SEL"));
    EXPECT_TRUE(repetidos.isEmpty()) << repetidos.join(u'\n').toStdString();
}

// A catalogue seeded by an earlier version gets the edit options that a new
// database has when the schema is applied: finance's edit option moves from
// 1852 to 1850, the phone screen's include from 1850 to 1856, and the texts
// the version before this one shared between screens become each option's
// own again; a catalogue the firm changed keeps its rows. The screens then
// offer ALTERAR for their options.
TEST_P(Modulos, CatalogoAntigoGanhaAsOpcoesDeEdicao) {
    // The schema's DDL ends the case's own transaction on MariaDB.
    if (motor() == Motor::MySQL) GTEST_SKIP() << "DDL inside the case's transaction";
    auto antigo = [&](int pse, int prc, const QString &sel) {
        sql(u"DELETE FROM korvande_doc_pse_processo WHERE PSE = ?"_s, {pse});
        sql(u"INSERT INTO korvande_doc_pse_processo (PSE, PRC, SEL, IDPSE, SIT_REG) VALUES (?, ?, ?, 1, 'E')"_s,
            {pse, prc, sel});
    };
    sql(u"DELETE FROM korvande_doc_pse_processo WHERE PSE = 1856"_s);
    antigo(1850, 185, u"IRS96-CADASTRAR IDFONE"_s);
    antigo(1852, 102, u"ALTERAR CONFIGURAÇÃO DO FINANCEIRO"_s);
    antigo(1853, 488, u"ALTERAR CONFIGURAÇÃO DO FINANCEIRO"_s);
    antigo(1201, 217, u"ALTERAR CONFIGURAÇÃO"_s);
    antigo(1202, 105, u"ALTERAR CONFIGURAÇÃO"_s);
    antigo(18612, 126, u"ALTERAR CONFIGURAÇÃO FISCAL"_s);
    antigo(18620, 308, u"ALTERAR CONFIGURAÇÃO DO GWEB SEFAZ"_s);
    // An option the firm renamed itself is left alone.
    antigo(18622, 311, u"MUDAR A CONTABILIDADE"_s);
    aplicarEsquema(db(), Base::Principal);
    aplicarEsquema(db(), Base::Principal);
    const struct {
        int pse, prc;
        const char *sel;
    } casos[] = {
        {1856, 185, "IRS96-CADASTRAR IDFONE"},
        {1850, 102, "ALTERAR CONFIGURAÇÃO DO FINANCEIRO"},
        {1853, 488, "ALTERAR CONFIGURAÇÃO DO FATURAMENTO"},
        {1201, 217, "ALTERAR CONFIGURAÇÃO DE COMPRA"},
        {1202, 105, "ALTERAR CONFIGURAÇÃO DO SERVIÇO"},
        {18612, 126, "ALTERAR CONFIGURAÇÃO DO SPED"},
        {18620, 308, "ALTERAR CONFIGURAÇÃO DO GWEB SEFAZ"},
        {18622, 311, "MUDAR A CONTABILIDADE"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.pse);
        EXPECT_EQ(contar("korvande_doc_pse_processo",
                         u"PSE = %1 AND PRC = %2 AND SEL = '%3'"_s.arg(c.pse).arg(c.prc).arg(QString::fromUtf8(c.sel))),
                  1);
    }
    EXPECT_EQ(contar("korvande_doc_pse_processo", "PSE = 1852"), 0);
    EXPECT_EQ(contar("korvande_doc_pse_processo", "SEL = 'IRS96-CADASTRAR IDFONE'"), 1);
    const struct {
        const char *classe;
        int cfs, pse;
    } telas[] = {{"SIS_FRMCONFFINANCEIRO", 102, 1850},
                 {"SIS_FRMCONFFATURAMENTO", 488, 1853},
                 {"SIS_FRMCONFIGURACAO_SERVAT", 105, 1202},
                 {"SIS_FRMCONF_SPED", 126, 18612}};
    for (const auto &c : telas) {
        SCOPED_TRACE(c.classe);
        ModuloConfiguracao &t = abrir(c.classe);
        escolher(t, opcao(c.cfs, "ALTERAR"));
        EXPECT_EQ(t.LBLPSE, QString::number(c.pse));
        EXPECT_TRUE(t.BTALTERAR->isVisible());
        fechar(t);
    }
}

TEST_P(Modulos, SoOProcessoDeEdicaoOfereceAlterar) {
    const struct {
        const char *classe;
        int cfs;
        int pse;      // the screen's edit option in its own catalogue list
        int vizinho;  // one digit off
    } casos[] = {
        {"SIS_FRMCONFESTOQUE", 101, 1840, 1842},
        {"SIS_FRMCONFCOMPRA", 217, 1201, 1206},
        {"SIS_FRMCONFVENDAS", 106, 1890, 1892},
        {"SIS_FRMCONFFINANCEIRO", 102, 1850, 1852},
        {"SIS_FRMCONFFATURAMENTO", 488, 1853, 1857},
        {"SIS_FRMCONFIGURACAO_SERVAT", 105, 1202, 1207},
        {"SIS_FRMCONFDEREC", 219, 1800, 1802},
        {"SIS_FRMCONFCTRLQ", 378, 1900, 1902},
        {"SIS_FRMCONFCTRLP", 379, 1910, 1912},
        {"SIS_FRMCONFADM", 380, 1920, 1922},
        {"SIS_FRMCONF_SPED", 126, 18612, 1862},
        {"SIS_FRMCONF_GWEBSEFAZ", 308, 18620, 1863},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        ModuloConfiguracao &t = abrir(c.classe);
        escolher(t, opcao(c.cfs, "ALTERAR"));
        EXPECT_EQ(t.LBLPSE, QString::number(c.pse));
        EXPECT_TRUE(t.BTALTERAR->isVisible());
        sql(u"INSERT INTO korvande_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES (?, ?, 'ALTERAR OUTRA', 'E')"_s,
            {c.vizinho, c.cfs});
        fechar(t);
        ModuloConfiguracao &t2 = abrir(c.classe);
        escolher(t2, u"ALTERAR OUTRA"_s);
        EXPECT_EQ(t2.LBLPSE, QString::number(c.vizinho));
        EXPECT_FALSE(t2.BTALTERAR->isVisible());
        EXPECT_TRUE(t2.BTCancel->isVisible());
        fechar(t2);
        sql(u"DELETE FROM korvande_doc_pse_processo WHERE PSE = ?"_s, {c.vizinho});
    }
}

TEST_P(Modulos, AplicarSemMudarDeixaALinhaIgual) {
    const QList<const PerfilModulo *> todos = todosOsPerfis();
    auto consulta = [this](const QString &s) { return valor(s); };
    auto linha = [this](const PerfilModulo &p) {
        QStringList r;
        QSqlQuery q = sql(u"SELECT * FROM %1 WHERE %2 = ?"_s.arg(QLatin1String(p.tabela), QLatin1String(p.chave)), {cRSS});
        while (q.next())
            for (int i = 0; i < q.record().count(); ++i)
                r << q.record().fieldName(i) + u'=' + (q.value(i).isNull() ? u"<null>"_s : q.value(i).toString());
        if (p.linhas) {
            QSqlQuery k = sql(u"SELECT OPFI, SIT_REG FROM FINZTR_OPFI ORDER BY OPFI"_s);
            while (k.next()) r << k.value(0).toString() + u':' + k.value(1).toString();
        }
        return r;
    };
    for (const PerfilModulo *p : todos) {
        if (!p->tabela) continue;
        for (const bool primeiro : {true, false}) {
            SCOPED_TRACE(std::string(p->pagina.classe) + (primeiro ? " first values" : " last values"));
            sql(u"DELETE FROM %1"_s.arg(QLatin1String(p->tabela)));
            const QHash<QString, QVariant> v = linhaDoPerfil(*p, primeiro, consulta);
            QStringList cols{QString::fromLatin1(p->chave)};
            QVariantList vals{cRSS};
            for (auto it = v.begin(); it != v.end(); ++it) {
                cols << it.key();
                vals << it.value();
            }
            sql(u"INSERT INTO %1 (%2) VALUES (?%3)"_s.arg(QLatin1String(p->tabela), cols.join(u", "),
                                                          u", ?"_s.repeated(int(cols.size()) - 1)),
                vals);
            const QStringList antes = linha(*p);
            ModuloConfiguracao &t = abrir(p->pagina.classe);
            escolher(t, opcao(p->cfs, "ALTERAR"));
            t.BTALTERAR_Click();
            // A column the screen does not show is chosen again, as stored:
            // a fixed item by its code, a name of its table by the stored code.
            for (int k = 0; k < p->nLigacoes; ++k) {
                const Ligacao &l = p->ligacoes[k];
                if (!l.coluna || !partes(p->naoMostra).contains(QString::fromLatin1(l.coluna))) continue;
                auto *cb = t.c<QComboBox>(l.controle);
                QString nome;
                for (const QString &par : partes(l.itens))
                    if (par.section(u'=', 1) == v.value(QString::fromLatin1(l.coluna)).toString())
                        nome = par.section(u'=', 0, 0);
                if (!l.itens && l.tabela && !v.value(QString::fromLatin1(l.coluna)).isNull())
                    nome = valor(u"SELECT %1 FROM %2 WHERE %3 = ?"_s.arg(QLatin1String(l.colNome),
                                                                         QLatin1String(l.tabela),
                                                                         QLatin1String(l.colCodigo)),
                                 {v.value(QString::fromLatin1(l.coluna))})
                               .toString();
                if (nome.isEmpty() || cb->findText(nome) < 0) continue;
                cb->setCurrentIndex(cb->findText(nome));
                emit cb->activated(cb->currentIndex());
            }
            // A required field that no column fills is typed, as the user must.
            for (int i = 0; i < p->nVerificacoes; ++i) {
                auto *e = t.c<QLineEdit>(p->verificacoes[i].controle);
                bool ligado = false;
                for (int k = 0; k < p->nLigacoes; ++k)
                    ligado = ligado || (p->ligacoes[k].coluna && qstrcmp(p->ligacoes[k].controle, p->verificacoes[i].controle) == 0);
                if (e && !ligado && e->text().isEmpty()) e->setText(u"3"_s);
                // A required list shown empty whose choice gives no code here
                // takes a typed text, which picks nothing.
                auto *cb = t.c<QComboBox>(p->verificacoes[i].controle);
                if (cb && cb->currentText().isEmpty()) cb->setEditText(u"3"_s);
            }
            dlg->limpar();
            t.BTAPLICAR_Click();
            EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join(u'|').toStdString();
            EXPECT_EQ(linha(*p), antes);
            fechar(t);
        }
    }
}

// A check box in the grey state is not ticked: its column takes the value of
// the cleared box, and a value behind it is stored closed, on every member
// whose switch is a check box.
TEST_P(Modulos, CaixaAcinzentadaGravaOValorDaDesmarcada) {
    auto consulta = [this](const QString &s) { return valor(s); };
    const struct {
        const char *classe, *caixa;
        const char *coluna, *desmarcada;  // the box's own column (nullptr: none)
        const char *fechada, *valorFechada;  // a column behind the box, closed (nullptr: none)
    } casos[] = {
        {"SIS_FRMCONFESTOQUE", "CHKSTP", "PSTP", "NAO", "QTD_LSTP", "0"},
        {"SIS_FRMCONFESTOQUE", "CHKCONFPED", nullptr, nullptr, "CS_ESTQ", "N"},
        {"SIS_FRMCONFIGURACAO_SERVAT", "CHKCSTE_TEMPO", "CSTE_TEMPO", "N", nullptr, nullptr},
        {"SIS_FRMCONFIGURACAO_SERVAT", "CHKCSTE_DIA", "CSTE_DIA", "N", nullptr, nullptr},
        {"SIS_FRMCONFIGURACAO_SERVAT", "CHKCSTE_QTDE", "CSTE_QTDE", "N", nullptr, nullptr},
        {"SIS_FRMCONFIGURACAO_SERVAT", "CHKINFOSERV", "INFOSERVICE", "N", nullptr, nullptr},
        {"SIS_FRMCONFDEREC", "CHKEMB", "CKL_EMB", "NAO", nullptr, nullptr},
        {"SIS_FRMCONFDEREC", "CHKREGISTRO", "RDFe", "N", "RDFe_LD", "N"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.classe) + " " + c.caixa);
        const PerfilModulo &p = perfilDe(c.classe);
        sql(u"DELETE FROM %1"_s.arg(QLatin1String(p.tabela)));
        // The stored row with every switch ticked.
        const QHash<QString, QVariant> v = linhaDoPerfil(p, true, consulta);
        QStringList cols{QString::fromLatin1(p.chave)};
        QVariantList vals{cRSS};
        for (auto it = v.begin(); it != v.end(); ++it) {
            cols << it.key();
            vals << it.value();
        }
        sql(u"INSERT INTO %1 (%2) VALUES (?%3)"_s.arg(QLatin1String(p.tabela), cols.join(u", "),
                                                      u", ?"_s.repeated(int(cols.size()) - 1)),
            vals);
        ModuloConfiguracao &t = abrir(p.pagina.classe);
        escolher(t, opcao(p.cfs, "ALTERAR"));
        t.BTALTERAR_Click();
        auto *caixa = t.c<QCheckBox>(c.caixa);
        ASSERT_TRUE(caixa && caixa->isChecked());
        caixa->setTristate(true);
        caixa->setCheckState(Qt::PartiallyChecked);
        dlg->limpar();
        t.BTAPLICAR_Click();
        EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join(u'|').toStdString();
        if (c.coluna) EXPECT_EQ(coluna(p, c.coluna).toString(), QString::fromLatin1(c.desmarcada));
        if (c.fechada) EXPECT_EQ(coluna(p, c.fechada).toString(), QString::fromLatin1(c.valorFechada));
        fechar(t);
    }
}

// A table holding another installation's row first, as a server shared by
// several firms does: every member shows none of it, its first save adds
// the installation's own row and leaves the other's as it was, and the
// view then shows the installation's row.
TEST_P(Modulos, LinhaDeOutraInstalacaoNaoEMostradaNemGravada) {
    const QList<const PerfilModulo *> todos = todosOsPerfis();
    auto consulta = [this](const QString &s) { return valor(s); };
    const int outra = cRSS + 1000;
    auto linhaDe = [this](const PerfilModulo &p, int chave) {
        QStringList r;
        QSqlQuery q = sql(u"SELECT * FROM %1 WHERE %2 = ?"_s.arg(QLatin1String(p.tabela), QLatin1String(p.chave)),
                          {chave});
        while (q.next())
            for (int i = 0; i < q.record().count(); ++i)
                r << q.record().fieldName(i) + u'=' + (q.value(i).isNull() ? u"<null>"_s : q.value(i).toString());
        return r;
    };
    int membros = 0;
    for (const PerfilModulo *p : todos) {
        if (!p->tabela) continue;
        ++membros;
        SCOPED_TRACE(p->pagina.classe);
        sql(u"DELETE FROM %1"_s.arg(QLatin1String(p->tabela)));
        // The screen as it opens on an empty table.
        ModuloConfiguracao &t0 = abrir(p->pagina.classe);
        escolher(t0, opcao(p->cfs, "CONSULTAR"));
        const QStringList desenho = retrato(t0, *p);
        fechar(t0);

        const QHash<QString, QVariant> v = linhaDoPerfil(*p, false, consulta);
        // A live row, where the member reads only live ones.
        QStringList cols{QString::fromLatin1(p->chave)};
        QVariantList vals{outra};
        if (p->soLinhaViva && !v.contains(u"SIT_REG"_s)) {
            cols << u"SIT_REG"_s;
            vals << u"E"_s;
        }
        for (auto it = v.begin(); it != v.end(); ++it) {
            cols << it.key();
            vals << it.value();
        }
        sql(u"INSERT INTO %1 (%2) VALUES (?%3)"_s.arg(QLatin1String(p->tabela), cols.join(u", "),
                                                      u", ?"_s.repeated(int(cols.size()) - 1)),
            vals);
        const QStringList daOutra = linhaDe(*p, outra);
        ASSERT_FALSE(daOutra.isEmpty());

        ModuloConfiguracao &t = abrir(p->pagina.classe);
        escolher(t, opcao(p->cfs, "CONSULTAR"));
        EXPECT_EQ(retrato(t, *p), desenho);
        const QStringList digitado = alterarEAplicar(t, *p);
        EXPECT_EQ(contar(QLatin1String(p->tabela), QLatin1String(p->chave) + u" = ?"_s, {cRSS}), 1);
        EXPECT_EQ(linhaDe(*p, outra), daOutra);
        fechar(t);
        consultaMostra(*p, digitado);
    }
    EXPECT_EQ(membros, 18);
}

// Which code keys each member's row: the company code (the registered
// firm's CE, as the panel loaded it) in column CRS, the firm's own code in
// column cRSS. They differ where the firm's numbering does (a cluster); a
// save writes, and the screen shows again, the row under its own key only.
TEST_P(Modulos, CadaMembroGravaEMostraSuaLinhaPelaSuaChave) {
    enum Chave { Empresa, Firma };
    const struct {
        const char *classe;
        Chave chave;
    } membros[] = {
        {"SIS_FRMCONFESTOQUE", Empresa},         {"SIS_FRMCONFVENDAS", Empresa},
        {"SIS_FRMCONFFINANCEIRO", Firma},        {"SIS_FRMCONFFATURAMENTO", Firma},
        {"SIS_FRMCONFIGURACAO_SERVAT", Empresa}, {"SIS_FRMCONFDEREC", Empresa},
        {"SIS_FRMCONFCTRLQ", Empresa},           {"SIS_FRMCONFCTRLP", Empresa},
        {"SIS_FRMCONFADM", Empresa},             {"SIS_FRMCONFIGURACAO_FISCAL", Firma},
        {"SIS_FRMCONF_SPED", Firma},             {"SIS_FRMCONF_CSMIDOR_FRTCX", Firma},
        {"SIS_FRMCONF_SGI", Firma},              {"SIS_FRMCONF_CSMIDOR_RET", Firma},
        {"SIS_FRMCONF_GWEBSEFAZ", Firma},        {"SIS_FRMCONF_CONTAB", Firma},
        {"SIS_FRMCONF_FERRAMENTARIA", Firma},    {"SIS_FRMCONF_CHAOFABR", Firma},
    };
    const int ce = cRSS + 500;
    sql("UPDATE KORVANDE_REGCLI SET CE = ? WHERE cRSS = ?", {QString::number(ce), cRSS});
    CONFIGURACAO_SISTEMA.CODIGO_E = QString::number(ce);
    const QList<const PerfilModulo *> todos = todosOsPerfis();
    int vistos = 0;
    for (const auto &m : membros) {
        SCOPED_TRACE(m.classe);
        const PerfilModulo *p = nullptr;
        for (const PerfilModulo *q : todos)
            if (qstrcmp(q->pagina.classe, m.classe) == 0 && q->tabela) p = q;
        ASSERT_NE(p, nullptr);
        ++vistos;
        const QString tabela = QLatin1String(p->tabela), coluna = QLatin1String(p->chave);
        const int propria = m.chave == Empresa ? ce : cRSS, outra = m.chave == Empresa ? cRSS : ce;
        sql(u"DELETE FROM %1"_s.arg(tabela));
        ModuloConfiguracao &t = abrir(p->pagina.classe);
        const QStringList digitado = alterarEAplicar(t, *p);
        EXPECT_EQ(contar(tabela, coluna + u" = ?"_s, {propria}), 1);
        EXPECT_EQ(contar(tabela, coluna + u" = ?"_s, {outra}), 0);
        fechar(t);
        consultaMostra(*p, digitado);
    }
    EXPECT_EQ(vistos, 18);

    // The sales loader reads the row under the company code.
    sql("UPDATE CONFDRU_VENDAS SET MODOVENDA = 'DA EMPRESA' WHERE CRS = ?", {ce});
    ATUALIZAR_CONFVENDAS();
    EXPECT_EQ(CONFIGURACAO_SISTEMA.MODOVENDA, u"DA EMPRESA"_s);
}

// The rows that saves stored under the firm's own code move to its company
// code when the schema is brought up to date; a row already under the
// company code keeps its table as it is, and a second pass changes nothing.
TEST_P(Modulos, LinhasGuardadasPeloCodigoDaFirmaPassamAoDaEmpresa) {
    const int ce = cRSS + 500;
    sql("UPDATE KORVANDE_REGCLI SET CE = ? WHERE cRSS = ?", {QString::number(ce), cRSS});
    for (const char *t : {"CONFDRU_ESTOQUE", "CONFDRU_VENDAS", "CONFDRU_REVSERVINFO", "CONFDRU_DEREC"})
        sql(u"DELETE FROM %1"_s.arg(QLatin1String(t)));
    sql("INSERT INTO CONFDRU_ESTOQUE (CRS, CBARRA) VALUES (?, 'S')", {cRSS});
    sql("INSERT INTO CONFDRU_VENDAS (CRS, MODOVENDA) VALUES (?, 'GERAL')", {cRSS});
    sql("INSERT INTO CONFDRU_DEREC (CRS, CKL_EMB) VALUES (?, 'SIM')", {cRSS});
    sql("INSERT INTO CONFDRU_DEREC (CRS, CKL_EMB) VALUES (?, 'NAO')", {ce});
    sql("INSERT INTO CONFDRU_FINANCEIRO (cRSS, TPJR) VALUES (?, 'S')", {cRSS});
    for (int passe = 0; passe < 2; ++passe) {
        SCOPED_TRACE(passe);
        semearBase(db(), Base::Principal);
        EXPECT_EQ(valor("SELECT CBARRA FROM CONFDRU_ESTOQUE WHERE CRS = ?", {ce}).toString(), u"S"_s);
        EXPECT_EQ(valor("SELECT MODOVENDA FROM CONFDRU_VENDAS WHERE CRS = ?", {ce}).toString(), u"GERAL"_s);
        EXPECT_EQ(contar(u"CONFDRU_ESTOQUE"_s, u"CRS = ?"_s, {cRSS}), 0);
        EXPECT_EQ(valor("SELECT CKL_EMB FROM CONFDRU_DEREC WHERE CRS = ?", {ce}).toString(), u"NAO"_s);
        EXPECT_EQ(valor("SELECT CKL_EMB FROM CONFDRU_DEREC WHERE CRS = ?", {cRSS}).toString(), u"SIM"_s);
        EXPECT_EQ(contar(u"CONFDRU_FINANCEIRO"_s, u"cRSS = ?"_s, {cRSS}), 1);
    }
}

// The key rule of every text box of every module and fiscal settings screen:
// what "1a.,2" typed leaves in it and what Enter does. Only the boxes below
// have a rule of their own; every other box takes every key (the screen turns
// letters to capitals), and Enter, in any box, does nothing: the focus stays,
// the screen stays in its mode and nothing is asked or saved.
TEST_P(Modulos, TeclasEEnterPorCaixa) {
    const struct {
        const char *classe, *caixa, *fica;
    } proprias[] = {
        // The technical service's commissions and hourly rate: digits and the comma.
        {"SIS_FRMCONFIGURACAO_SERVAT", "TXTpCS_STEC", "1,2"},
        {"SIS_FRMCONFIGURACAO_SERVAT", "TXTpCS_TEC", "1,2"},
        {"SIS_FRMCONFIGURACAO_SERVAT", "TXTVLHORATECNICA", "1,2"},
        // The packer's hourly rate of the receiving screen and its copies: no point.
        {"SIS_FRMCONFDEREC", "TXTvHREMB", "1A,2"},
        {"SIS_FRMCONFCTRLQ", "TXTvHREMB", "1A,2"},
        {"SIS_FRMCONFCTRLP", "TXTvHREMB", "1A,2"},
        {"SIS_FRMCONFADM", "TXTvHREMB", "1A,2"},
        // The full fiscal screen's NF-e series: digits only.
        {"SIS_FRMCONFIGURACAO_FISCAL", "TXTSERIENFe", "12"},
    };
    const QList<const PerfilModulo *> todos = todosOsPerfis();
    int caixas = 0;
    for (const PerfilModulo *p : todos) {
        SCOPED_TRACE(p->pagina.classe);
        ModuloConfiguracao &t = abrir(p->pagina.classe);
        escolher(t, opcao(p->cfs, "ALTERAR"));
        t.BTALTERAR_Click();
        ASSERT_TRUE(t.BTAPLICAR->isVisible());
        for (auto it = t.controles.begin(); it != t.controles.end(); ++it) {
            auto *e = qobject_cast<QLineEdit *>(it.value());
            if (!e) continue;
            SCOPED_TRACE(it.key().toStdString());
            ++caixas;
            // The box within reach: its page forward, its frames on.
            for (QWidget *w = e; w && w != &t; w = w->parentWidget()) {
                w->setEnabled(true);
                w->show();
                if (auto *pilha = qobject_cast<QStackedWidget *>(w->parentWidget())) pilha->setCurrentWidget(w);
            }
            QString fica = u"1A.,2"_s;
            for (const auto &c : proprias)
                if (qstrcmp(c.classe, p->pagina.classe) == 0 && it.key() == QLatin1String(c.caixa)) fica = QString::fromLatin1(c.fica);
            if (e->maxLength() < fica.size()) fica.truncate(e->maxLength());
            e->clear();
            e->setFocus();
            QTest::keyClicks(e, u"1a.,2"_s);
            // A folder or an e-mail keeps what is typed as typed.
            EXPECT_EQ(e->text().toUpper(), fica);
            dlg->limpar();
            QTest::keyClick(e, Qt::Key_Return);
            EXPECT_EQ(t.focusWidget(), e);
            EXPECT_TRUE(t.isVisible());
            EXPECT_TRUE(t.BTAPLICAR->isVisible());
            EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join(u'|').toStdString();
        }
        fechar(t);
    }
    EXPECT_GT(caixas, 50);
}

// ---- Stock -------------------------------------------------------------------------------

TEST_P(Modulos, EstoqueCodificaConferenciaQuantidadeEIndice) {
    const PerfilModulo &p = perfilDe("SIS_FRMCONFESTOQUE");
    ModuloConfiguracao &t = abrir(p.pagina.classe);
    escolher(t, opcao(101, "ALTERAR"));
    EXPECT_EQ(qobject_cast<QGroupBox *>(w(t, "FRAGERAL"))->title(), "PARAMETROS DO ESTOQUE");
    EXPECT_EQ(w(t, "CHKCONFPED")->toolTip(), u"HABILITA A CONFIGURAR A CONFERENCIA OU NÃO DO PEDIDO DE VENDA "_s);
    // No row yet: the designed state, the bar-code list on "SIM".
    EXPECT_TRUE(t.c<QCheckBox>("CHKCONFPED")->isChecked());
    EXPECT_TRUE(t.c<QRadioButton>("OPTSEPCONF")->isChecked());
    EXPECT_EQ(t.c<QComboBox>("CMBCODBARRA")->currentText(), "SIM");
    t.BTALTERAR_Click();
    // The cost index is required, and must be a number.
    dlg->limpar();
    t.BTAPLICAR_Click();
    EXPECT_EQ(dlg->textos(), QStringList{u"FAVOR INFORMAR O  CUSTO DE VENDA DA PEÇA !"_s});
    EXPECT_EQ(t.LBLPROCESSO, "ALTERAR");
    t.c<QLineEdit>("TXTCUSTO")->setText(u"12,X"_s);
    dlg->limpar();
    t.BTAPLICAR_Click();
    EXPECT_EQ(dlg->textos(), QStringList{u"FAVOR INFORMAR UM VALOR NUMERICO VALIDO !"_s});
    EXPECT_EQ(contar("CONFDRU_ESTOQUE"), 0);
    // Unticked conference stores 'N' whatever option is chosen; the STP
    // quantity counts only with the module on.
    t.c<QLineEdit>("TXTCUSTO")->setText(u"12,5"_s);
    t.c<QCheckBox>("CHKCONFPED")->setChecked(false);
    EXPECT_FALSE(t.controles.value("FRACONFSEP")->isVisibleTo(&t));
    t.c<QLineEdit>("TXTQTDMAX")->setText(u"40"_s);
    t.c<QComboBox>("CMBCODBARRA")->setEditText(u"NÃO"_s);
    t.BTAPLICAR_Click();
    EXPECT_EQ(coluna(p, "CS_ESTQ").toString(), "N");
    EXPECT_EQ(coluna(p, "CBARRA").toString(), "N");
    EXPECT_DOUBLE_EQ(coluna(p, "IDCE").toDouble(), 12.5);
    EXPECT_EQ(coluna(p, "PSTP").toString(), "NAO");
    EXPECT_TRUE(coluna(p, "QTD_LSTP").isNull());
    // The view shows the stored bar-code choice and hides the separation frames.
    escolher(t, opcao(101, "CONSULTAR"));
    EXPECT_EQ(t.c<QComboBox>("CMBCODBARRA")->currentText(), u"NÃO"_s);
    EXPECT_FALSE(t.c<QCheckBox>("CHKCONFPED")->isChecked());
    EXPECT_FALSE(t.controles.value("FRACHECKLIST")->isVisibleTo(&t));
    EXPECT_EQ(t.c<QLineEdit>("TXTCUSTO")->text(), "12,5");
    // In the stored row a quantity the module does not use is 0, not null;
    // 0 is shown as "0" only while the module is on, and a module off
    // leaves the box as it was.
    sql(u"UPDATE CONFDRU_ESTOQUE SET PSTP = 'SIM', QTD_LSTP = '40'"_s);
    escolher(t, opcao(101, "ALTERAR"));
    EXPECT_EQ(t.c<QLineEdit>("TXTQTDMAX")->text(), "40");
    t.BTALTERAR_Click();
    t.c<QCheckBox>("CHKSTP")->setChecked(false);
    t.BTAPLICAR_Click();
    EXPECT_EQ(coluna(p, "PSTP").toString(), "NAO");
    EXPECT_EQ(coluna(p, "QTD_LSTP").toString(), "0");
    escolher(t, opcao(101, "ALTERAR"));
    t.c<QCheckBox>("CHKSTP")->setChecked(true);
    EXPECT_EQ(t.c<QLineEdit>("TXTQTDMAX")->text(), "40");
    sql(u"UPDATE CONFDRU_ESTOQUE SET PSTP = 'SIM'"_s);
    escolher(t, opcao(101, "ALTERAR"));
    EXPECT_EQ(t.c<QLineEdit>("TXTQTDMAX")->text(), "0");
    // The bar-code reader is 'S' for "SIM" and 'N' for any other text, an
    // empty one too: a stored null shown empty and saved as it is, or the
    // list emptied.
    sql(u"UPDATE CONFDRU_ESTOQUE SET CBARRA = NULL"_s);
    for (const char *texto : {"", "SIM", ""}) {
        SCOPED_TRACE(texto);
        escolher(t, opcao(101, "ALTERAR"));
        t.BTALTERAR_Click();
        t.c<QComboBox>("CMBCODBARRA")->setEditText(QString::fromUtf8(texto));
        t.BTAPLICAR_Click();
        EXPECT_EQ(coluna(p, "CBARRA").toString(), *texto ? "S" : "N");
    }
}

// ---- Sales -------------------------------------------------------------------------------

// A click on the chosen option of any group keeps it chosen, on every
// screen: the options of a frame inside the group's frame are a group of
// their own, and none of them lets the outer group's option be cleared.
TEST_P(Modulos, OpcaoEscolhidaContinuaEscolhidaAoClicar) {
    const QList<const PerfilModulo *> todos = todosOsPerfis();
    int clicadas = 0;
    for (const PerfilModulo *p : todos) {
        SCOPED_TRACE(p->pagina.classe);
        ModuloConfiguracao &t = abrir(p->pagina.classe);
        escolher(t, opcao(p->cfs, "ALTERAR"));
        t.BTALTERAR_Click();
        for (auto it = t.controles.begin(); it != t.controles.end(); ++it) {
            auto *o = qobject_cast<QRadioButton *>(it.value());
            if (!o || !o->isChecked()) continue;
            for (QWidget *w = o; w && w != &t; w = w->parentWidget()) w->setEnabled(true);
            o->click();
            ++clicadas;
            EXPECT_TRUE(o->isChecked()) << it.key().toStdString();
        }
        fechar(t);
    }
    EXPECT_GT(clicadas, 10);
}

// The commission types are offered once the commission is switched on, not
// by the lists of the display; choosing a type shows its code only.
TEST_P(Modulos, VendasTiposDeComissaoAoHabilitarAComissao) {
    ModuloConfiguracao &t = abrir("SIS_FRMCONFVENDAS");
    escolher(t, opcao(106, "ALTERAR"));
    auto *tipos = t.c<QComboBox>("CMBCOMVDA");
    EXPECT_EQ(tipos->count(), 0);
    t.BTALTERAR_Click();
    EXPECT_EQ(tipos->count(), 0);
    auto *sim = t.c<QRadioButton>("OPTCOMVDA_SIM");
    sim->click();
    EXPECT_EQ(tipos->count(), 2);
    EXPECT_EQ(tipos->itemText(0), u"SOBRE O LUCRO DA VENDA"_s);
    tipos->setCurrentIndex(1);
    emit tipos->activated(1);
    EXPECT_EQ(t.c<QLabel>("LBLIDcomVDA")->text(), "1");
    EXPECT_EQ(t.localDaRotina(rotinaDoSinal(sim, QMetaMethod::fromSignal(&QAbstractButton::clicked))), "S106016");
    fechar(t);
}

TEST_P(Modulos, VendasGravaEAtualizaORegistroGlobal) {
    const PerfilModulo &p = perfilDe("SIS_FRMCONFVENDAS");
    ModuloConfiguracao &t = abrir(p.pagina.classe);
    EXPECT_EQ(TELA_ATUAL, "CONFIG_VENDAS");
    EXPECT_EQ(TELA_PRONTA, "NAO");
    // The frames that fill their tabs carry their own captions; the other
    // operations' frame has none.
    for (const auto &[quadro, titulo] : {std::pair{"Frame1", "VENDAS"}, std::pair{"FRAVENDEDOR", "VENDEDOR"},
                                         std::pair{"FRASUPERVISOR", "SUPERVISOR"}}) {
        auto *g = qobject_cast<QGroupBox *>(w(t, quadro));
        ASSERT_TRUE(g) << quadro;
        EXPECT_EQ(g->title(), QString::fromUtf8(titulo)) << quadro;
    }
    EXPECT_FALSE(qobject_cast<QGroupBox *>(w(t, "Frame2")));
    escolher(t, opcao(106, "ALTERAR"));
    // The lists' defaults on an empty table, and the firm's name.
    EXPECT_EQ(t.c<QComboBox>("CMBTPPRECO")->currentText(), "TODOS");
    EXPECT_EQ(t.c<QComboBox>("CMBGV")->currentText(), "BALCAO");
    EXPECT_EQ(t.c<QComboBox>("CMBRETIRA")->currentText(), "RETIRA");
    EXPECT_EQ(t.c<QLineEdit>("TXTPEDIDOCLIENTE")->text(), "VERBAL");
    EXPECT_EQ(t.LBLREGISTRO->text(), "FIRMA TESTE");
    t.BTALTERAR_Click();
    // The checks in their order: the first empty field only.
    dlg->limpar();
    t.BTAPLICAR_Click();
    EXPECT_EQ(dlg->textos(), QStringList{u"FAVOR INFORMAR O DIAS DE ESPERA DO PEDIDO DE VENDA!"_s});
    t.c<QLineEdit>("TXTDVLP")->setText("30");
    t.c<QLineEdit>("TXTQTDPEDIDOCST")->setText("50");
    t.c<QLineEdit>("TXTPRAZODEVMERC")->setText("7");
    t.c<QComboBox>("CMBCSTESTOQUE")->setEditText(u"DESCRIÇÃO"_s);
    t.c<QComboBox>("CMBPRODUCAO")->setEditText("NACIONAL");
    t.c<QComboBox>("CMBESTOQUE")->setEditText("ATUAL");
    t.c<QLineEdit>("TXTPRAZOENTREGA")->setText("5 DIAS");
    t.c<QLineEdit>("TXTLUCROVDA")->setText("12,5");
    dlg->limpar();
    t.BTAPLICAR_Click();
    EXPECT_EQ(dlg->textos(), QStringList{u"FAVOR INFORMAR A MARGEM DE LUCRO PADRÃO DE REVENDA !"_s});
    t.c<QLineEdit>("TXTLUCROREVDA")->setText("15");
    t.c<QRadioButton>("OPMODOVDACLICPRADOR")->setChecked(true);
    t.BTAPLICAR_Click();
    EXPECT_EQ(coluna(p, "MODOVENDA").toString(), "ESPECIFICA");
    EXPECT_EQ(coluna(p, "MOEDA_VENDA").toString(), u"PADRÃO"_s);
    EXPECT_EQ(coluna(p, "CTRLCP").toString(), "S");
    EXPECT_TRUE(coluna(p, "VENDA_SELORDEM").isNull());
    EXPECT_DOUBLE_EQ(coluna(p, "ML_VENDA").toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(coluna(p, "ML_REVENDA").toDouble(), 15);
    // APLICAR loaded the row into the global record.
    EXPECT_EQ(CONFIGURACAO_SISTEMA.MODOVENDA, "ESPECIFICA");
    EXPECT_EQ(CONFIGURACAO_SISTEMA.VENDA_PRODUCAO, "NACIONAL");
    EXPECT_EQ(CONFIGURACAO_SISTEMA.QTPEDIDOCONSULTA, 50);
    EXPECT_DOUBLE_EQ(CONFIGURACAO_SISTEMA.DVLP, 30);
    EXPECT_EQ(CONFIGURACAO_SISTEMA.VENDA_SELORDEM, "");
    // The margins are shown as stored; the stock query list offers every
    // kind, whatever its state.
    sql("INSERT INTO ESTOQUEZTR_CONSULTA (IDCONSULTA, NOME_CONSULTA, SIT_REG) VALUES (90, 'INATIVA', 'I')");
    escolher(t, opcao(106, "CONSULTAR"));
    EXPECT_EQ(t.c<QLineEdit>("TXTLUCROVDA")->text(), "12,5");
    EXPECT_EQ(t.c<QLineEdit>("TXTLUCROREVDA")->text(), "15");
    EXPECT_GE(t.c<QComboBox>("CMBCSTESTOQUE")->findText("INATIVA"), 0);
    EXPECT_EQ(t.c<QComboBox>("CMBCSTESTOQUE")->currentText(), u"DESCRIÇÃO"_s);
}

// The day counts and the margins of a row that holds none leave their boxes
// as they are; the other fields show the row's empty column.
TEST_P(Modulos, VendasNulosDeixamDiasEMargensComoEstao) {
    sql("INSERT INTO CONFDRU_VENDAS (CRS, MODOVENDA, VENDA_PRAZOENTREGA) VALUES (?, 'GERAL', NULL)", {cRSS});
    ModuloConfiguracao &t = abrir("SIS_FRMCONFVENDAS");
    escolher(t, opcao(106, "ALTERAR"));
    t.BTALTERAR_Click();
    const char *caixas[] = {"TXTQTDPEDIDOCST", "TXTDVLP", "TXTPRAZODEVMERC", "TXTLUCROVDA", "TXTLUCROREVDA"};
    for (const char *caixa : caixas) t.c<QLineEdit>(caixa)->setText(u"9"_s);
    t.c<QLineEdit>("TXTPRAZOENTREGA")->setText(u"5 DIAS"_s);
    escolher(t, opcao(106, "ALTERAR"));
    for (const char *caixa : caixas) EXPECT_EQ(t.c<QLineEdit>(caixa)->text(), "9") << caixa;
    EXPECT_EQ(t.c<QLineEdit>("TXTPRAZOENTREGA")->text(), "");
    // What those boxes hold is saved.
    t.BTALTERAR_Click();
    t.c<QComboBox>("CMBCSTESTOQUE")->setEditText(u"DESCRIÇÃO"_s);
    t.c<QComboBox>("CMBPRODUCAO")->setEditText(u"NACIONAL"_s);
    t.c<QComboBox>("CMBESTOQUE")->setEditText(u"ATUAL"_s);
    t.c<QLineEdit>("TXTPRAZOENTREGA")->setText(u"5 DIAS"_s);
    t.c<QComboBox>("CMBTPPRECO")->setEditText(u"TODOS"_s);
    t.c<QComboBox>("CMBGV")->setEditText(u"BALCAO"_s);
    t.c<QLineEdit>("TXTPEDIDOCLIENTE")->setText(u"VERBAL"_s);
    t.c<QComboBox>("CMBRETIRA")->setEditText(u"RETIRA"_s);
    dlg->limpar();
    t.BTAPLICAR_Click();
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join(u'|').toStdString();
    const PerfilModulo &p = perfilDe("SIS_FRMCONFVENDAS");
    for (const char *col : {"QTPEDIDOCONSULTA", "DVLP", "PRAZODEVMERC", "ML_VENDA", "ML_REVENDA"})
        EXPECT_DOUBLE_EQ(coluna(p, col).toDouble(), 9.0) << col;
    fechar(t);
}

// Each loader the apply buttons run copies the installation's own row: a
// row of another installation, first in the table, is not copied, whether
// or not the installation has a row of its own.
TEST_P(Modulos, CarregadoresLeemALinhaDaInstalacao) {
    const struct {
        const char *loader, *tabela, *chave, *coluna;
        void (*carregar)();
        QString *campo;
    } casos[] = {
        {"sales", "CONFDRU_VENDAS", "CRS", "MODOVENDA", ATUALIZAR_CONFVENDAS, &CONFIGURACAO_SISTEMA.MODOVENDA},
        {"billing", "CONFDRU_FINANCEIRO", "cRSS", "LANCA_CC", ATUALIZAR_CONFDRU, &CONFIGURACAO_SISTEMA.LANCA_CC},
        {"fiscal", "CONFDRU_FISCAL", "cRSS", "LOCAL_NFE", ATUALIZAR_CONFDRU_FISCAL, &CONFIGURACAO_SISTEMA.LOCAL_NFE},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.loader);
        const QString insert = u"INSERT INTO %1 (%2, %3) VALUES (?, ?)"_s.arg(
            QLatin1String(c.tabela), QLatin1String(c.chave), QLatin1String(c.coluna));
        sql(u"DELETE FROM %1"_s.arg(QLatin1String(c.tabela)));
        sql(insert, {cRSS + 1000, u"DA OUTRA"_s});
        *c.campo = u"ANTES"_s;
        c.carregar();
        EXPECT_EQ(*c.campo, u"ANTES"_s);
        sql(insert, {cRSS, u"DA INSTALACAO"_s});
        c.carregar();
        EXPECT_EQ(*c.campo, u"DA INSTALACAO"_s);
    }
}

TEST_P(Modulos, CarregadoresUsamOPadraoParaNulos) {
    sql("INSERT INTO CONFDRU_VENDAS (CRS, MODOVENDA) VALUES (?, NULL)", {cRSS});
    CONFIGURACAO_SISTEMA.MODOVENDA = "X";
    CONFIGURACAO_SISTEMA.QTPEDIDOCONSULTA = 9;
    ATUALIZAR_CONFVENDAS();
    EXPECT_EQ(CONFIGURACAO_SISTEMA.MODOVENDA, "");
    EXPECT_EQ(CONFIGURACAO_SISTEMA.QTPEDIDOCONSULTA, 0);

    // No finance row leaves the billing fields as they were.
    CONFIGURACAO_SISTEMA.LANCA_CC = "MAQUINA";
    ATUALIZAR_CONFDRU();
    EXPECT_EQ(CONFIGURACAO_SISTEMA.LANCA_CC, "MAQUINA");

    // The parameters row: only the chosen groups, nulls as zero.
    sql("INSERT INTO KORVANDE_PARAMETROS (EMPRESA, INDICE, TAXAJR, TPJR, HMAX) VALUES ('F', 2.5, NULL, 'S', '48')");
    OPCOES_INSTALACAO.FINANCEIRO = "S";
    CONFIGURACAO_SISTEMA.TAXAJR = 7;
    CARREGAR_PARAMETROS();
    EXPECT_EQ(CONFIGURACAO_SISTEMA.TAXAJR, 0);
    EXPECT_EQ(CONFIGURACAO_SISTEMA.TPJR, "S");
    EXPECT_EQ(CONFIGURACAO_SISTEMA.INDICE, 0);  // stock not chosen
    EXPECT_EQ(CONFIGURACAO_SISTEMA.HMAX, "");
    OPCOES_INSTALACAO.ESTOQUE = "S";
    OPCOES_INSTALACAO.SISTEMA = "REVSERVINFO";
    CARREGAR_PARAMETROS();
    EXPECT_EQ(CONFIGURACAO_SISTEMA.INDICE, 2.5);
    EXPECT_EQ(CONFIGURACAO_SISTEMA.HMAX, "48");

    // The billing screen's loader: the finance group alone, whatever the
    // options, and without the billing cash desk.
    sql("UPDATE KORVANDE_PARAMETROS SET TAXAJR = 3.5, INDICE = 9, CAIXAFATURAMENTO = 'NOVO'");
    OPCOES_INSTALACAO.FINANCEIRO = "N";
    CONFIGURACAO_SISTEMA.CAIXAFATURAMENTO = "ANTES";
    CARREGAR_PARAMETROS(true);
    EXPECT_EQ(CONFIGURACAO_SISTEMA.TAXAJR, 3.5);
    EXPECT_EQ(CONFIGURACAO_SISTEMA.CAIXAFATURAMENTO, "ANTES");
    EXPECT_EQ(CONFIGURACAO_SISTEMA.INDICE, 2.5);
}

// ---- Finance and billing -----------------------------------------------------------------------

TEST_P(Modulos, FinanceiroMostraNulosEGravaTiposDeOperacao) {
    const PerfilModulo &p = perfilDe("SIS_FRMCONFFINANCEIRO");
    sql("INSERT INTO CONFDRU_FINANCEIRO (cRSS, cMO, IDC_CTA, TPJR, DIASATRASO, TAXAJR, SIT_REG) "
        "VALUES (?, 840, 7, 'X', 10, NULL, 'E')",
        {cRSS});
    sql("UPDATE FINZTR_OPFI SET SIT_REG = 'I' WHERE OPFI = 3");
    ModuloConfiguracao &t = abrir(p.pagina.classe);
    escolher(t, opcao(102, "ALTERAR"));
    EXPECT_EQ(t.c<QComboBox>("CMBMOEDA_ORIGINAL")->currentText(), "DOLAR AMERICANO");
    EXPECT_EQ(t.c<QLabel>("LBLcMO")->text(), "840");
    EXPECT_TRUE(t.c<QRadioButton>("OPTCTA1")->isChecked());  // 7 leaves the designed option
    EXPECT_EQ(t.c<QComboBox>("CMBTIPOJR")->currentText(), "COMPOSTO");  // any kind but "S"
    EXPECT_EQ(t.c<QComboBox>("CMBDIAS")->currentText(), "10");        // the number itself
    EXPECT_EQ(t.c<QLineEdit>("TXTTAXAJR")->text(), "");
    EXPECT_FALSE(t.c<QCheckBox>("CHKOPFI_3")->isChecked());
    EXPECT_TRUE(t.c<QCheckBox>("CHKOPFI_14")->isChecked());
    t.BTALTERAR_Click();
    for (const char *c : {"TXTTAXAJRMIN", "TXTTAXAJRMAX", "TXTTAXAJR", "TXTPAR_MAX", "TXTPAR_MIN", "TXTTAR_CADE"})
        t.c<QLineEdit>(c)->setText("1,5");
    t.c<QComboBox>("CMBTIPOJR")->setEditText("SIMPLES");
    // A currency chosen from the list takes its code.
    auto *moeda = t.c<QComboBox>("CMBMOEDA_ORIGINAL");
    moeda->setCurrentIndex(moeda->findText("EURO"));
    emit moeda->activated(moeda->currentIndex());
    EXPECT_EQ(t.c<QLabel>("LBLcMO")->text(), "978");
    t.c<QCheckBox>("CHKOPFI_14")->setChecked(false);
    t.c<QCheckBox>("CHKOPFI_3")->setChecked(true);
    t.BTAPLICAR_Click();
    EXPECT_EQ(coluna(p, "cMO").toInt(), 978);
    EXPECT_EQ(coluna(p, "TPJR").toString(), "S");
    EXPECT_EQ(coluna(p, "DIASATRASO").toInt(), 10);
    EXPECT_EQ(coluna(p, "IDC_CTA").toInt(), 1);
    EXPECT_DOUBLE_EQ(coluna(p, "TAXAJR").toDouble(), 1.5);
    EXPECT_EQ(valor("SELECT SIT_REG FROM FINZTR_OPFI WHERE OPFI = 14").toString(), "I");
    EXPECT_EQ(valor("SELECT SIT_REG FROM FINZTR_OPFI WHERE OPFI = 3").toString(), "E");
    EXPECT_EQ(contar("FINZTR_OPFI", "SIT_REG = 'E'"), 18);
    // An empty field leaves its stored column as it is.
    sql("UPDATE CONFDRU_FINANCEIRO SET TROCOMAXIMO = 50 WHERE cRSS = ?", {cRSS});
    escolher(t, opcao(102, "ALTERAR"));
    t.BTALTERAR_Click();
    for (const char *c : {"TXTPAR_MAX", "TXTPAR_MIN"}) t.c<QLineEdit>(c)->setText("2");
    t.c<QLineEdit>("TXTTROCOMAXIMO")->clear();
    t.c<QComboBox>("CMBTIPOJR")->setEditText(QString());
    t.BTAPLICAR_Click();
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    EXPECT_DOUBLE_EQ(coluna(p, "TROCOMAXIMO").toDouble(), 50);
    EXPECT_EQ(coluna(p, "TPJR").toString(), "S");
    // The stored currency is named by the settings' currency table, a code
    // that table lacks by no name.
    const struct {
        int codigo;
        const char *nome;
    } moedas[] = {{841, "DOLAR COMERCIAL"}, {999, ""}};
    for (const auto &m : moedas) {
        SCOPED_TRACE(m.codigo);
        sql("UPDATE CONFDRU_FINANCEIRO SET cMO = ? WHERE cRSS = ?", {m.codigo, cRSS});
        escolher(t, opcao(102, "CONSULTAR"));
        EXPECT_EQ(t.c<QComboBox>("CMBMOEDA_ORIGINAL")->currentText(), QString::fromUtf8(m.nome));
        EXPECT_EQ(t.c<QLabel>("LBLcMO")->text(), QString::number(m.codigo));
    }
    // Rates and amounts are shown as stored, every decimal kept and no fixed
    // format; saved unchanged, they are written back the same.
    sql("UPDATE CONFDRU_FINANCEIRO SET TAXAJR = 1.125, TROCOMAXIMO = 1500, TAR_CADE = 9, TAXAJRMAX = 12.5, "
        "TAXAJRMIN = 0.75 WHERE cRSS = ?",
        {cRSS});
    escolher(t, opcao(102, "ALTERAR"));
    const struct {
        const char *caixa, *coluna, *texto;
        double guardado;
    } taxas[] = {{"TXTTAXAJR", "TAXAJR", "1,125", 1.125},     {"TXTTROCOMAXIMO", "TROCOMAXIMO", "1500", 1500},
                 {"TXTTAR_CADE", "TAR_CADE", "9", 9},           {"TXTTAXAJRMAX", "TAXAJRMAX", "12,5", 12.5},
                 {"TXTTAXAJRMIN", "TAXAJRMIN", "0,75", 0.75}};
    for (const auto &x : taxas) EXPECT_EQ(t.c<QLineEdit>(x.caixa)->text(), QString::fromLatin1(x.texto)) << x.caixa;
    t.BTALTERAR_Click();
    for (const char *c : {"TXTPAR_MAX", "TXTPAR_MIN"}) t.c<QLineEdit>(c)->setText("2");
    t.BTAPLICAR_Click();
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    for (const auto &x : taxas) EXPECT_DOUBLE_EQ(coluna(p, x.coluna).toDouble(), x.guardado) << x.coluna;
}

// Another station saves the settings while this one alters them: a change
// to another column or switch stands beside this one's; a change to the
// same column refuses this save whole, with its message, and the settings
// are shown as they now stand.
TEST_P(Modulos, AlteracaoDeOutraEstacao) {
    const PerfilModulo &p = perfilDe("SIS_FRMCONFFINANCEIRO");
    sql("INSERT INTO CONFDRU_FINANCEIRO (cRSS, cMO, IDC_CTA, TPJR, DIASATRASO, TAXAJR, TAXAJRMIN, TAXAJRMAX, TAR_CADE, "
        "SIT_REG) VALUES (?, 840, 1, 'S', 10, 2, 1, 3, 5, 'E')",
        {cRSS});
    ModuloConfiguracao &t = abrir(p.pagina.classe);
    // The installments' boxes are checked but not stored.
    auto alterar = [&] {
        t.BTALTERAR_Click();
        t.c<QLineEdit>("TXTPAR_MAX")->setText("12");
        t.c<QLineEdit>("TXTPAR_MIN")->setText("1");
    };
    escolher(t, opcao(102, "ALTERAR"));
    alterar();
    sql("UPDATE CONFDRU_FINANCEIRO SET DIASATRASO = 20 WHERE cRSS = ?", {cRSS});
    sql("UPDATE FINZTR_OPFI SET SIT_REG = 'I' WHERE OPFI = 5");
    t.c<QLineEdit>("TXTTAXAJR")->setText("4,5");
    t.c<QCheckBox>("CHKOPFI_3")->setChecked(false);
    dlg->limpar();
    t.BTAPLICAR_Click();
    ASSERT_EQ(FLAG_CONSISTE, "") << dlg->textos().join(u'|').toStdString();
    EXPECT_DOUBLE_EQ(coluna(p, "TAXAJR").toDouble(), 4.5);
    EXPECT_EQ(coluna(p, "DIASATRASO").toInt(), 20);
    EXPECT_EQ(valor("SELECT SIT_REG FROM FINZTR_OPFI WHERE OPFI = 3").toString(), "I");
    EXPECT_EQ(valor("SELECT SIT_REG FROM FINZTR_OPFI WHERE OPFI = 5").toString(), "I");

    escolher(t, opcao(102, "ALTERAR"));
    alterar();
    sql("UPDATE CONFDRU_FINANCEIRO SET TAXAJR = 9 WHERE cRSS = ?", {cRSS});
    t.c<QLineEdit>("TXTTAXAJR")->setText("3");
    t.c<QCheckBox>("CHKOPFI_14")->setChecked(false);
    dlg->limpar();
    t.BTAPLICAR_Click();
    EXPECT_EQ(FLAG_CONSISTE, "VER");
    EXPECT_EQ(dlg->textos(), QStringList{MENSAGEM_REGISTRO_ALTERADO});
    EXPECT_DOUBLE_EQ(coluna(p, "TAXAJR").toDouble(), 9);
    EXPECT_EQ(valor("SELECT SIT_REG FROM FINZTR_OPFI WHERE OPFI = 14").toString(), "E");
    EXPECT_EQ(t.LBLPROCESSO, "SEL");
    EXPECT_EQ(t.c<QLineEdit>("TXTTAXAJR")->text(), "9");
    EXPECT_TRUE(t.c<QCheckBox>("CHKOPFI_14")->isChecked());
}

// Two stations open the settings before the installation has their row: the
// first save adds it, and the second is compared with what its screen showed.
TEST_P(Modulos, PrimeiraLinhaGravadaPorOutraEstacao) {
    const PerfilModulo &p = perfilDe("SIS_FRMCONFESTOQUE");
    const struct {
        const char *outra;       // the other station's first save
        double indice;           // the cost index stored after this save
        const char *barra;       // the bar-code reader stored after it
        bool recusada;
    } casos[] = {
        {"INSERT INTO CONFDRU_ESTOQUE (CRS, IDCE, CBARRA) VALUES (?, 10, 'S')", 10, "S", true},
        {"INSERT INTO CONFDRU_ESTOQUE (CRS, CBARRA) VALUES (?, 'N')", 12, "N", false},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.outra);
        sql("DELETE FROM CONFDRU_ESTOQUE");
        ModuloConfiguracao &t = abrir(p.pagina.classe);
        escolher(t, opcao(101, "ALTERAR"));
        t.BTALTERAR_Click();
        sql(caso.outra, {cRSS});
        t.c<QLineEdit>("TXTCUSTO")->setText(u"12"_s);
        dlg->limpar();
        t.BTAPLICAR_Click();
        EXPECT_EQ(dlg->textos(), caso.recusada ? QStringList{MENSAGEM_REGISTRO_ALTERADO} : QStringList{});
        EXPECT_EQ(contar("CONFDRU_ESTOQUE"), 1);
        EXPECT_DOUBLE_EQ(coluna(p, "IDCE").toDouble(), caso.indice);
        EXPECT_EQ(coluna(p, "CBARRA").toString(), caso.barra);
        if (caso.recusada) EXPECT_EQ(t.c<QLineEdit>("TXTCUSTO")->text(), "10");
        fechar(t);
    }
}

// The other station changed only the cost index, but its save also wrote the
// unticked module's quantity in the screen's own form (0 for the null both
// screens showed as an empty box): this station's quantity is still its
// user's change over what he saw, and is saved beside the other's index.
TEST_P(Modulos, OutraEstacaoGravouSoAFormaDaTelaDeUmNulo) {
    const PerfilModulo &p = perfilDe("SIS_FRMCONFESTOQUE");
    sql("INSERT INTO CONFDRU_ESTOQUE (CRS, CS_ESTQ, CBARRA, IDCE, CHKLIST, PSTP, QTD_LSTP) "
        "VALUES (?, 'C', 'S', 10.5, 'C', 'NAO', NULL)",
        {cRSS});
    ModuloConfiguracao &t = abrir(p.pagina.classe);
    escolher(t, opcao(101, "ALTERAR"));
    t.BTALTERAR_Click();
    sql("UPDATE CONFDRU_ESTOQUE SET IDCE = 12.5, QTD_LSTP = '0' WHERE CRS = ?", {cRSS});
    t.c<QCheckBox>("CHKSTP")->setChecked(true);
    t.c<QLineEdit>("TXTQTDMAX")->setText(u"7"_s);
    dlg->limpar();
    t.BTAPLICAR_Click();
    EXPECT_EQ(dlg->textos(), QStringList{});
    EXPECT_EQ(FLAG_CONSISTE, "");
    EXPECT_DOUBLE_EQ(coluna(p, "IDCE").toDouble(), 12.5);
    EXPECT_EQ(coluna(p, "PSTP").toString(), "SIM");
    EXPECT_EQ(coluna(p, "QTD_LSTP").toString(), "7");
    fechar(t);
}

TEST_P(Modulos, FaturamentoGravaColunasDaCobrancaECarrega) {
    const PerfilModulo &p = perfilDe("SIS_FRMCONFFATURAMENTO");
    sql("INSERT INTO CONFDRU_FINANCEIRO (cRSS, TAXAJR, NFCBR, SIT_REG) VALUES (?, 2.5, NULL, 'E')", {cRSS});
    ModuloConfiguracao &t = abrir(p.pagina.classe);
    escolher(t, opcao(488, "ALTERAR"));
    EXPECT_EQ(t.c<QComboBox>("CMBLANCACARTAO")->currentText(), "");  // stored null shown as stored
    t.BTALTERAR_Click();
    dlg->limpar();
    t.BTAPLICAR_Click();
    EXPECT_EQ(dlg->textos(),
              QStringList{u"FAVOR INFORMAR A FORMA QUE SERA LANÇADO OS CARTAOES DE CREDITO E DEBITO !"_s});
    t.c<QComboBox>("CMBLANCACARTAO")->setEditText("MAQUINA");
    t.c<QComboBox>("CMBLANCACH")->setEditText("CMC7");
    // Central cash desk chosen with no type: "S" and no type.
    t.BTAPLICAR_Click();
    EXPECT_EQ(coluna(p, "CXCTRAL").toString(), "S");
    EXPECT_TRUE(coluna(p, "CXCTRAL_TP").isNull());
    EXPECT_EQ(coluna(p, "TELAMOEDA").toString(), "B");
    EXPECT_EQ(coluna(p, "VENDA_JR").toString(), "N");
    EXPECT_DOUBLE_EQ(coluna(p, "TAXAJR").toDouble(), 2.5);  // the finance columns stay
    EXPECT_EQ(CONFIGURACAO_SISTEMA.LANCA_CC, "MAQUINA");
    EXPECT_EQ(CONFIGURACAO_SISTEMA.NFCBR, "");
    escolher(t, opcao(488, "ALTERAR"));
    t.BTALTERAR_Click();
    // The central cash desk frame stays in its place whichever option is chosen or stored.
    t.c<QRadioButton>("OPTCXNORMAL")->setChecked(true);
    EXPECT_TRUE(t.controles.value("FRACAIXACENTRAL")->isVisibleTo(&t));
    t.BTAPLICAR_Click();
    EXPECT_EQ(coluna(p, "CXCTRAL").toString(), "N");
    EXPECT_EQ(coluna(p, "CXCTRAL_TP").toString(), "N");
    escolher(t, opcao(488, "CONSULTAR"));
    EXPECT_TRUE(t.c<QRadioButton>("OPTCXNORMAL")->isChecked());
    EXPECT_TRUE(t.controles.value("FRACAIXACENTRAL")->isVisibleTo(&t));
}

// The row's state belongs to the finance screen: a billing save leaves it
// as it is (only its own first insert gives it), and the finance screen
// shows only a live row.
TEST_P(Modulos, FaturamentoNaoMudaOEstadoEFinanceiroMostraSoALinhaViva) {
    const PerfilModulo &fat = perfilDe("SIS_FRMCONFFATURAMENTO");
    // No row: the billing save adds the live row.
    ModuloConfiguracao &t = abrir(fat.pagina.classe);
    escolher(t, opcao(488, "ALTERAR"));
    t.BTALTERAR_Click();
    t.BTAPLICAR_Click();
    EXPECT_EQ(contar("CONFDRU_FINANCEIRO", "cRSS = ? AND SIT_REG = 'E'", {cRSS}), 1);
    // A closed row stays closed through a billing save.
    sql("UPDATE CONFDRU_FINANCEIRO SET SIT_REG = 'X', TAXAJR = 2.5, IDC_CTA = 3 WHERE cRSS = ?", {cRSS});
    escolher(t, opcao(488, "ALTERAR"));
    t.BTALTERAR_Click();
    t.c<QRadioButton>("OPTVDASIM")->setChecked(true);
    t.BTAPLICAR_Click();
    EXPECT_EQ(coluna(fat, "VENDA_JR").toString(), "S");
    EXPECT_EQ(coluna(fat, "SIT_REG").toString(), "X");
    fechar(t);
    // The finance screen shows the closed row as no row: the fresh state.
    ModuloConfiguracao &f = abrir(perfilDe("SIS_FRMCONFFINANCEIRO").pagina.classe);
    escolher(f, opcao(102, "CONSULTAR"));
    EXPECT_EQ(f.c<QLineEdit>("TXTTAXAJR")->text(), "");
    EXPECT_TRUE(f.c<QRadioButton>("OPTCTA1")->isChecked());
    fechar(f);
}

// A first view with no stored row: the designed choices, both entry combos
// on their first item, the registered firm and the first page in front.
TEST_P(Modulos, FaturamentoSemLinhaMostraAsEscolhasDoDesenho) {
    const PerfilModulo &p = perfilDe("SIS_FRMCONFFATURAMENTO");
    CONFIGURACAO_SISTEMA.EMPRESA = "FIRMA REGISTRADA";
    ModuloConfiguracao &t = abrir(p.pagina.classe);
    t.TABGERAL->setCurrentIndex(2);
    escolher(t, opcao(488, "CONSULTAR"));
    EXPECT_EQ(t.TABGERAL->currentIndex(), 0);
    EXPECT_EQ(t.c<QLabel>("LBLREGISTRO")->text(), "FIRMA REGISTRADA");
    for (const char *n : {"OPTVDANAO", "OPTELAMOEDA2", "OPTCXCENTRAL", "Option2", "OPTFATCLI", "OPTCXSIM",
                          "OPTCONSITES"})
        EXPECT_TRUE(t.c<QRadioButton>(n)->isChecked()) << n;
    for (const char *n : {"Check1", "Check2", "Check3", "Check4", "Check5"})
        EXPECT_FALSE(t.c<QCheckBox>(n)->isChecked()) << n;
    for (const char *n : {"CMBLANCACARTAO", "CMBLANCACH"}) {
        EXPECT_EQ(t.c<QComboBox>(n)->currentText(), "MANUAL") << n;
        EXPECT_FALSE(t.c<QComboBox>(n)->isEnabled()) << n;
    }
    EXPECT_EQ(t.c<QComboBox>("CMBLANCACARTAO")->itemText(1), "MAQUINA");
    EXPECT_EQ(t.c<QComboBox>("CMBLANCACH")->itemText(1), "CMC7");
    fechar(t);
}

// The central cash desk chosen with its type box emptied keeps the stored type.
TEST_P(Modulos, FaturamentoCaixaCentralSemTipoMantemOTipoGravado) {
    const PerfilModulo &p = perfilDe("SIS_FRMCONFFATURAMENTO");
    sql("INSERT INTO CONFDRU_FINANCEIRO (cRSS, CXCTRAL, CXCTRAL_TP, LANCA_CC, LANCA_CH, SIT_REG) "
        "VALUES (?, 'S', 'UNICO', 'MANUAL', 'MANUAL', 'E')",
        {cRSS});
    ModuloConfiguracao &t = abrir(p.pagina.classe);
    escolher(t, opcao(488, "ALTERAR"));
    t.BTALTERAR_Click();
    EXPECT_TRUE(t.c<QRadioButton>("OPTCXCENTRAL")->isChecked());
    t.c<QComboBox>("CMBCAIXACENTRAL")->setEditText(QString());
    t.c<QRadioButton>("OPTFATTIPO")->setChecked(true);
    dlg->limpar();
    t.BTAPLICAR_Click();
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join(u'|').toStdString();
    EXPECT_EQ(coluna(p, "SELFATCLI").toString(), "F");
    EXPECT_EQ(coluna(p, "CXCTRAL").toString(), "S");
    EXPECT_EQ(coluna(p, "CXCTRAL_TP").toString(), "UNICO");
}

// ---- Technical service -------------------------------------------------------------------------

TEST_P(Modulos, ServicoVerificaComissaoEHoraTecnica) {
    const PerfilModulo &p = perfilDe("SIS_FRMCONFIGURACAO_SERVAT");
    ModuloConfiguracao &t = abrir(p.pagina.classe);
    EXPECT_EQ(TELA_PRONTA, u"NÃO"_s);
    EXPECT_EQ(t.findChild<QPushButton *>(u"BTCANCELAR"_s), t.BTCancel);
    escolher(t, opcao(105, "ALTERAR"));
    EXPECT_TRUE(t.controles.value("FRACOMISSAO")->isVisibleTo(t.controles.value("FRACOMISSAOSERVICOS")));
    t.BTALTERAR_Click();
    // The commission frame follows a choice in the list, not the letters typed.
    {
        auto *cmv = t.c<QComboBox>("CMBCMVSERV");
        QWidget *comissao = t.controles.value("FRACOMISSAO");
        QWidget *quadro = t.controles.value("FRACOMISSAOSERVICOS");
        cmv->setEditText(u"S"_s);
        EXPECT_TRUE(comissao->isVisibleTo(quadro));
        for (const auto &[item, visivel] : {std::pair{u"NÃO"_s, false}, std::pair{u"SIM"_s, true}}) {
            const int i = cmv->findText(item);
            ASSERT_GE(i, 0) << item.toStdString();
            cmv->setCurrentIndex(i);
            emit cmv->activated(i);
            EXPECT_EQ(comissao->isVisibleTo(quadro), visivel) << item.toStdString();
        }
        cmv->setEditText(u"N"_s);
        EXPECT_TRUE(comissao->isVisibleTo(quadro));
    }
    t.c<QLineEdit>("TXTHMAX")->setText("48");
    t.c<QLineEdit>("TXTTMM")->setText("3");
    auto *hora = t.c<QComboBox>("CMBHORATECNICA");
    hora->setCurrentIndex(hora->findText("2-TABELA DE SERVIÇOS"));
    emit hora->activated(hora->currentIndex());
    EXPECT_EQ(t.c<QLabel>("LBLIDhtc")->text(), "2");
    // The hour's value is asked whatever the hour type, its box hidden too,
    // and the refusal leaves the focus where it was.
    EXPECT_FALSE(t.controles.value("FRAVALORHORA")->isVisibleTo(t.controles.value("FRAHORATECNICA")));
    t.c<QLineEdit>("TXTTMM")->setFocus();
    QWidget *focoAntes = t.focusWidget();
    dlg->limpar();
    t.BTAPLICAR_Click();
    EXPECT_EQ(dlg->textos(), QStringList{"FAVOR INFORMAR O VALOR DA HORA TECNICA !"});
    EXPECT_EQ(t.focusWidget(), focoAntes);
    EXPECT_EQ(t.LBLPROCESSO, "ALTERAR");
    t.c<QLineEdit>("TXTVLHORATECNICA")->setText("50,00");
    // With the commission off, the percentages and model are not asked.
    t.c<QComboBox>("CMBCMVSERV")->setEditText(u"NÃO"_s);
    dlg->limpar();
    t.BTAPLICAR_Click();
    EXPECT_TRUE(dlg->textos().isEmpty());
    EXPECT_EQ(coluna(p, "CMVSERV").toString(), "N");
    EXPECT_EQ(coluna(p, "IDhtc").toInt(), 2);
    EXPECT_DOUBLE_EQ(coluna(p, "vHTECNICA").toDouble(), 50.0);
    // Hour type 1 asks for its value; the commission "SIM" for its fields.
    escolher(t, opcao(105, "ALTERAR"));
    t.BTALTERAR_Click();
    hora->setCurrentIndex(hora->findText("1-VALOR INFORMADO"));
    emit hora->activated(hora->currentIndex());
    EXPECT_TRUE(t.controles.value("FRAVALORHORA")->isVisibleTo(t.controles.value("FRAHORATECNICA")));
    t.c<QLineEdit>("TXTVLHORATECNICA")->clear();
    t.c<QComboBox>("CMBCMVSERV")->setEditText("SIM");
    dlg->limpar();
    t.BTAPLICAR_Click();
    EXPECT_EQ(dlg->textos(), QStringList{"FAVOR INFORMAR O VALOR DA HORA TECNICA !"});
    t.c<QLineEdit>("TXTVLHORATECNICA")->setText("80,00");
    dlg->limpar();
    t.BTAPLICAR_Click();
    EXPECT_EQ(dlg->textos(), QStringList{"FAVOR INFORMAR O MODELO DE CALCULO DA COMISSAO !"});
    EXPECT_EQ(t.LBLPROCESSO, "ALTERAR");
    // The quantity of open orders is shown only with its check stored on:
    // otherwise the box is empty, and a save stores it so.
    sql("UPDATE CONFDRU_REVSERVINFO SET CMVSERV = 'N', IDhtc = 2, CSTE_QTDE = 'N', QTDE_POS = '5'");
    escolher(t, opcao(105, "ALTERAR"));
    EXPECT_FALSE(t.c<QCheckBox>("CHKCSTE_QTDE")->isChecked());
    EXPECT_EQ(t.c<QLineEdit>("TXTQTDE_OS")->text(), "");
    t.BTALTERAR_Click();
    dlg->limpar();
    t.BTAPLICAR_Click();
    EXPECT_TRUE(dlg->textos().isEmpty());
    EXPECT_EQ(coluna(p, "CSTE_QTDE").toString(), "N");
    EXPECT_TRUE(coluna(p, "QTDE_POS").isNull());
    sql("UPDATE CONFDRU_REVSERVINFO SET CSTE_QTDE = 'S', QTDE_POS = '7'");
    escolher(t, opcao(105, "CONSULTAR"));
    EXPECT_TRUE(t.c<QCheckBox>("CHKCSTE_QTDE")->isChecked());
    EXPECT_EQ(t.c<QLineEdit>("TXTQTDE_OS")->text(), "7");
}

// The technical-service save: the open-orders quantity is written whatever
// its switch, an amount shown with thousands points is stored as the number,
// a cleared switch stores 'N' and a blank commission switch stores 'N'.
TEST_P(Modulos, ServicoGravaQuantidadeValoresEChavesComoMostrados) {
    const PerfilModulo &p = perfilDe("SIS_FRMCONFIGURACAO_SERVAT");
    sql("INSERT INTO CONFDRU_REVSERVINFO (CRS, CMVSERV, IDhtc, vHTECNICA, HMAX, TMM, CSTE_QTDE, QTDE_POS, "
        "CSTE_TEMPO, CSTE_DIA, INFOSERVICE) VALUES (?, 'N', 1, 1234.5, '48', '3', 'S', '7', 'S', 'S', 'S')",
        {cRSS});
    ModuloConfiguracao &t = abrir(p.pagina.classe);
    escolher(t, opcao(105, "ALTERAR"));
    EXPECT_EQ(t.c<QLineEdit>("TXTVLHORATECNICA")->text(), "1.234,50");
    EXPECT_EQ(t.c<QLineEdit>("TXTQTDE_OS")->text(), "7");
    t.BTALTERAR_Click();
    t.c<QCheckBox>("CHKCSTE_QTDE")->setChecked(false);
    t.c<QCheckBox>("CHKCSTE_DIA")->setChecked(false);
    t.c<QComboBox>("CMBCMVSERV")->setEditText(u" "_s);
    t.c<QLineEdit>("TXTLUCROSERV")->setText(u"10"_s);
    dlg->limpar();
    t.BTAPLICAR_Click();
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join(u'|').toStdString();
    EXPECT_EQ(coluna(p, "CSTE_QTDE").toString(), "N");
    EXPECT_EQ(coluna(p, "QTDE_POS").toString(), "7");
    EXPECT_EQ(coluna(p, "CSTE_DIA").toString(), "N");
    EXPECT_EQ(coluna(p, "CMVSERV").toString(), "N");
    EXPECT_DOUBLE_EQ(coluna(p, "vHTECNICA").toDouble(), 1234.5);
    EXPECT_DOUBLE_EQ(coluna(p, "LC_SERV").toDouble(), 10.0);
    EXPECT_TRUE(coluna(p, "pCS_TEC").isNull());
    fechar(t);
}

// The boxes stored as typed take no more than their columns hold: a long
// entry is cut at the box, and the save stores it on both engines instead of
// ending the program on the server's refusal.
TEST_P(Modulos, ServicoCaixasDeTextoCabemNasColunas) {
    const PerfilModulo &p = perfilDe("SIS_FRMCONFIGURACAO_SERVAT");
    const struct {
        const char *caixa, *coluna;
        int largura;
    } casos[] = {
        {"TXTPRAZOSERVN", "PRAZOSERVN", 20},
        {"TXTQTDE_OS", "QTDE_POS", 20},
        {"TXTHMAX", "HMAX", 20},
        {"TXTTMM", "TMM", 20},
    };
    ModuloConfiguracao &t = abrir(p.pagina.classe);
    escolher(t, opcao(105, "ALTERAR"));
    t.BTALTERAR_Click();
    const QString longo = u"12345678901234567890XYZWV"_s;
    for (const auto &c : casos) t.c<QLineEdit>(c.caixa)->setText(longo);
    t.c<QCheckBox>("CHKCSTE_QTDE")->setChecked(true);
    t.c<QLineEdit>("TXTVLHORATECNICA")->setText(u"10,00"_s);
    t.c<QComboBox>("CMBCMVSERV")->setEditText(u"NÃO"_s);
    auto *hora = t.c<QComboBox>("CMBHORATECNICA");
    hora->setCurrentIndex(hora->findText("2-TABELA DE SERVIÇOS"));
    emit hora->activated(hora->currentIndex());
    dlg->limpar();
    ASSERT_NO_THROW(t.BTAPLICAR_Click());
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join(u'|').toStdString();
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caixa);
        EXPECT_EQ(t.c<QLineEdit>(c.caixa)->maxLength(), c.largura);
        EXPECT_EQ(coluna(p, c.coluna).toString(), longo.left(c.largura));
    }
    // An amount larger than its column holds (eleven whole digits) is
    // refused at its box, and nothing is written; the largest one is stored.
    for (const char *caixa : {"TXTpCS_TEC", "TXTpCS_STEC", "TXTVLHORATECNICA", "TXTLUCROSERV"}) {
        SCOPED_TRACE(caixa);
        escolher(t, opcao(105, "ALTERAR"));
        t.BTALTERAR_Click();
        t.c<QLineEdit>(caixa)->setText(u"123456789012"_s);
        dlg->limpar();
        ASSERT_NO_THROW(t.BTAPLICAR_Click());
        EXPECT_EQ(dlg->textos(), QStringList{u"FAVOR INFORMAR UM VALOR NUMERICO VALIDO !"_s});
        EXPECT_EQ(t.LBLPROCESSO, "ALTERAR");
        t.c<QLineEdit>(caixa)->setText(u"99.999.999.999,99"_s);
        dlg->limpar();
        ASSERT_NO_THROW(t.BTAPLICAR_Click());
        EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join(u'|').toStdString();
    }
    EXPECT_DOUBLE_EQ(coluna(p, "LC_SERV").toDouble(), 99999999999.99);
    EXPECT_DOUBLE_EQ(coluna(p, "pCS_TEC").toDouble(), 99999999999.99);
}

// The other screens' boxes stored as typed and their amounts hold no more
// than their columns either: a text box or a list takes no more characters,
// and an amount or a whole number beyond its column is refused at its box.
TEST_P(Modulos, CaixasEValoresCabemNasColunasDeCadaTela) {
    const struct {
        const char *classe, *caixa;
        int largura;  // characters of a text column
        const char *demais;  // an amount or a whole number its column cannot hold
    } casos[] = {
        {"SIS_FRMCONFESTOQUE", "TXTQTDMAX", 20, nullptr},
        {"SIS_FRMCONFESTOQUE", "TXTCUSTO", 0, "123456789012"},
        {"SIS_FRMCONFVENDAS", "TXTPEDIDOCLIENTE", 100, nullptr},
        {"SIS_FRMCONFVENDAS", "TXTPRAZOENTREGA", 100, nullptr},
        {"SIS_FRMCONFVENDAS", "TXTLUCROVDA", 0, "123456789012"},
        {"SIS_FRMCONFVENDAS", "TXTLUCROREVDA", 0, "123456789012"},
        {"SIS_FRMCONFFINANCEIRO", "TXTTROCOMAXIMO", 0, "123456789012"},
        {"SIS_FRMCONFFINANCEIRO", "TXTTAXAJR", 0, "123456789012"},
        {"SIS_FRMCONFFINANCEIRO", "TXTTAXAJRMAX", 0, "123456789012"},
        {"SIS_FRMCONFFINANCEIRO", "TXTTAXAJRMIN", 0, "123456789012"},
        {"SIS_FRMCONFFINANCEIRO", "TXTTAR_CADE", 0, "123456789012"},
        {"SIS_FRMCONFDEREC", "TXTvHREMB", 0, "12345678901234"},
        // Its column keeps two decimals: rounded to them, the amount has fourteen whole digits.
        {"SIS_FRMCONFDEREC", "TXTvHREMB", 0, "9999999999999,999"},
        // Lists that take typed text, stored as their text.
        {"SIS_FRMCONFVENDAS", "CMBCSTESTOQUE", 100, nullptr},
        {"SIS_FRMCONFVENDAS", "CMBTPPRECO", 30, nullptr},
        {"SIS_FRMCONFVENDAS", "CMBPRODUCAO", 100, nullptr},
        {"SIS_FRMCONFVENDAS", "CMBESTOQUE", 30, nullptr},
        {"SIS_FRMCONFVENDAS", "CMBGV", 30, nullptr},
        {"SIS_FRMCONFVENDAS", "CMBRETIRA", 30, nullptr},
        {"SIS_FRMCONFVENDAS", "CMBORDEM", 30, nullptr},
        {"SIS_FRMCONFFATURAMENTO", "CMBLANCACH", 20, nullptr},
        {"SIS_FRMCONFFATURAMENTO", "CMBLANCACARTAO", 20, nullptr},
        {"SIS_FRMCONFFATURAMENTO", "CMBCAIXACENTRAL", 20, nullptr},
        // Whole numbers of the columns that hold 32 bits.
        {"SIS_FRMCONFVENDAS", "TXTQTDPEDIDOCST", 0, "2147483648"},
        {"SIS_FRMCONFVENDAS", "TXTPRAZODEVMERC", 0, "-2147483649"},
        {"SIS_FRMCONFDEREC", "TXTDIAS_RME", 0, "99999999999"},
        {"SIS_FRMCONFDEREC", "TXTDIAS_RMR", 0, "2147483648"},
        // A list whose typed text is stored as the number it starts with.
        {"SIS_FRMCONFFINANCEIRO", "CMBDIAS", 0, "99999999999 DIAS"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.classe) + " " + c.caixa);
        const PerfilModulo &p = perfilDe(c.classe);
        ModuloConfiguracao &t = abrir(p.pagina.classe);
        escolher(t, opcao(p.cfs, "ALTERAR"));
        t.BTALTERAR_Click();
        auto *lista = qobject_cast<QComboBox *>(t.controles.value(QString::fromLatin1(c.caixa)));
        if (lista && c.largura > 0) {
            ASSERT_NE(lista->lineEdit(), nullptr);
            EXPECT_EQ(lista->lineEdit()->maxLength(), c.largura);
            continue;
        }
        auto *e = lista ? lista->lineEdit() : t.c<QLineEdit>(c.caixa);
        ASSERT_NE(e, nullptr);
        if (c.largura > 0) {
            EXPECT_EQ(e->maxLength(), c.largura);
            continue;
        }
        // The screen's other boxes (an earlier row's too long value too) and
        // lists given a value, so that only the amount can be refused.
        for (auto it = t.controles.begin(); it != t.controles.end(); ++it)
            if (auto *o = qobject_cast<QLineEdit *>(it.value()); o && o != e)
                o->setText(u"1"_s);
        for (auto it = t.controles.begin(); it != t.controles.end(); ++it)
            if (auto *o = qobject_cast<QComboBox *>(it.value());
                o && o != lista && o->count() > 0 && o->currentText().isEmpty()) {
                o->setCurrentIndex(0);
                emit o->activated(0);
            }
        e->setText(QString::fromLatin1(c.demais));
        dlg->limpar();
        ASSERT_NO_THROW(t.BTAPLICAR_Click());
        EXPECT_TRUE(dlg->textos().contains(u"FAVOR INFORMAR UM VALOR NUMERICO VALIDO !"_s))
            << dlg->textos().join(u'|').toStdString();
        EXPECT_EQ(t.LBLPROCESSO, "ALTERAR");
    }
}

// ---- Receiving and dispatch family ---------------------------------------------------------------

TEST_P(Modulos, RecebimentoECopiasDividemALinha) {
    const PerfilModulo &p = perfilDe("SIS_FRMCONFDEREC");
    ModuloConfiguracao &t = abrir("SIS_FRMCONFDEREC");
    escolher(t, opcao(219, "ALTERAR"));
    t.BTALTERAR_Click();
    t.c<QCheckBox>("CHKEMB")->setChecked(true);
    t.c<QLineEdit>("TXTDIAS_RME")->setText("30");
    t.c<QLineEdit>("TXTDIAS_RMR")->setText("10");
    auto *tipo = t.c<QComboBox>("CMBTIPOEMISSAOPRNF");
    tipo->setCurrentIndex(1);
    emit tipo->activated(1);
    t.c<QLineEdit>("TXTvHREMB")->setText("12,5");
    // Options in a hidden frame do not count.
    t.c<QCheckBox>("CHKREGISTRO")->setChecked(false);
    t.BTAPLICAR_Click();
    EXPECT_EQ(coluna(p, "CKL_EMB").toString(), "SIM");
    EXPECT_EQ(coluna(p, "Te_PRNF").toInt(), 2);
    EXPECT_DOUBLE_EQ(coluna(p, "vHREMB").toDouble(), 12.5);
    for (const char *c : {"RDFe", "RDFe_LD", "RDFe_LDVOL"}) EXPECT_EQ(coluna(p, c).toString(), "N") << c;
    sql("UPDATE CONFDRU_DEREC SET RDFe = 'S', RDFe_LD = 'S', RDFe_LDVOL = 'S', vHREMB = 1234.5");
    fechar(t);

    // A copy shows the shared row, its fields left editable in the view
    // (nothing saves there), and leaves the outgoing document columns alone.
    // Quality control and administration do not show the pre-note type: it
    // is chosen again before a save.
    for (const char *copia : {"SIS_FRMCONFCTRLQ", "SIS_FRMCONFCTRLP", "SIS_FRMCONFADM"}) {
        SCOPED_TRACE(copia);
        const bool mostraTipo = copia == QLatin1String("SIS_FRMCONFCTRLP");
        const PerfilModulo &pc = perfilDe(copia);
        ModuloConfiguracao &c = abrir(copia);
        EXPECT_EQ(c.controles.value("CHKREGISTRO"), nullptr);
        escolher(c, opcao(pc.cfs, "CONSULTAR"));
        EXPECT_EQ(c.c<QLineEdit>("TXTvHREMB")->text(), "1.234,50");
        EXPECT_EQ(c.c<QComboBox>("CMBTIPOEMISSAOPRNF")->currentText(),
                  mostraTipo ? u"2-ATRAVES DO RME-SOMENTE"_s : QString());
        EXPECT_EQ(c.c<QLabel>("LBLTe_PRNF")->text(), mostraTipo ? u"2"_s : QString());
        EXPECT_TRUE(c.c<QLineEdit>("TXTDIAS_RME")->isEnabled());
        escolher(c, opcao(pc.cfs, "ALTERAR"));
        c.BTALTERAR_Click();
        c.c<QLineEdit>("TXTDIAS_RME")->setText(copia == QLatin1String("SIS_FRMCONFADM") ? "45" : "31");
        dlg->limpar();
        c.BTAPLICAR_Click();
        if (!mostraTipo) {
            EXPECT_EQ(dlg->textos(), QStringList{u"POR FAVOR INFORMAR O TIPO DE EMISSÃO DE PRENOTA !"_s});
            EXPECT_EQ(c.LBLPROCESSO, "ALTERAR");
            auto *tipo = c.c<QComboBox>("CMBTIPOEMISSAOPRNF");
            tipo->setCurrentIndex(tipo->findText(u"2-ATRAVES DO RME-SOMENTE"_s));
            emit tipo->activated(tipo->currentIndex());
            c.BTAPLICAR_Click();
        }
        EXPECT_EQ(c.LBLPROCESSO, "INICIAR");
        fechar(c);
    }
    EXPECT_EQ(coluna(p, "DIAS_RME").toInt(), 45);
    for (const char *c : {"RDFe", "RDFe_LD", "RDFe_LDVOL"}) EXPECT_EQ(coluna(p, c).toString(), "S") << c;
    // The receiving screen shows the copies' change and its own options.
    ModuloConfiguracao &t2 = abrir("SIS_FRMCONFDEREC");
    escolher(t2, opcao(219, "CONSULTAR"));
    EXPECT_EQ(t2.c<QLineEdit>("TXTDIAS_RME")->text(), "45");
    EXPECT_TRUE(t2.c<QCheckBox>("CHKREGISTRO")->isChecked());
    EXPECT_TRUE(t2.controles.value("FRAVOLUME")->isVisibleTo(t2.controles.value("FRASAIDA_EXPEDICAO_LIBERAR")));
}

// A copy's first save on a table without the row adds the row with its five
// settings; the outgoing document columns keep the table's defaults.
TEST_P(Modulos, CopiaDoRecebimentoIncluiALinhaSemAsOpcoesDeSaida) {
    for (const char *copia : {"SIS_FRMCONFCTRLQ", "SIS_FRMCONFCTRLP", "SIS_FRMCONFADM"}) {
        SCOPED_TRACE(copia);
        sql("DELETE FROM CONFDRU_DEREC");
        const PerfilModulo &p = perfilDe(copia);
        ModuloConfiguracao &t = abrir(copia);
        escolher(t, opcao(p.cfs, "ALTERAR"));
        t.BTALTERAR_Click();
        t.c<QCheckBox>("CHKEMB")->setChecked(true);
        t.c<QLineEdit>("TXTDIAS_RME")->setText("30");
        t.c<QLineEdit>("TXTDIAS_RMR")->setText("10");
        auto *tipo = t.c<QComboBox>("CMBTIPOEMISSAOPRNF");
        tipo->setCurrentIndex(tipo->findText(u"2-ATRAVES DO RME-SOMENTE"_s));
        emit tipo->activated(tipo->currentIndex());
        t.c<QLineEdit>("TXTvHREMB")->setText("12,5");
        dlg->limpar();
        t.BTAPLICAR_Click();
        EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join(u'|').toStdString();
        EXPECT_EQ(contar("CONFDRU_DEREC"), 1);
        EXPECT_EQ(coluna(p, "CKL_EMB").toString(), "SIM");
        EXPECT_EQ(coluna(p, "DIAS_RME").toInt(), 30);
        EXPECT_EQ(coluna(p, "DIAS_RMR").toInt(), 10);
        EXPECT_EQ(coluna(p, "Te_PRNF").toInt(), 2);
        EXPECT_DOUBLE_EQ(coluna(p, "vHREMB").toDouble(), 12.5);
        for (const char *c : {"RDFe", "RDFe_LD", "RDFe_LDVOL"}) EXPECT_TRUE(coluna(p, c).isNull()) << c;
        fechar(t);
    }
}

TEST_P(Modulos, RecebimentoMostraOpcoesGuardadasEMapeiaAPrenota) {
    // A row saved with the box off keeps it off; 'N' or any other release
    // value chooses the "no" option.
    for (const char *ld : {"N", "X"}) {
        SCOPED_TRACE(ld);
        sql("DELETE FROM CONFDRU_DEREC");
        sql("INSERT INTO CONFDRU_DEREC (CRS, CKL_EMB, DIAS_RME, DIAS_RMR, Te_PRNF, vHREMB, RDFe, RDFe_LD, RDFe_LDVOL) "
            "VALUES (?, 'SIM', 30, 10, 2, 12.5, ?, ?, 'S')",
            {cRSS, QString::fromLatin1(ld) == "N" ? "N" : "S", QString::fromLatin1(ld)});
        ModuloConfiguracao &t = abrir("SIS_FRMCONFDEREC");
        escolher(t, opcao(219, "ALTERAR"));
        auto *registro = t.c<QCheckBox>("CHKREGISTRO");
        EXPECT_EQ(registro->isChecked(), QString::fromLatin1(ld) != "N");
        EXPECT_TRUE(t.c<QRadioButton>("OPTRDFe_LD_NAO")->isChecked());
        EXPECT_FALSE(t.controles.value("FRAVOLUME")->isVisibleTo(t.controles.value("FRASAIDA_EXPEDICAO_LIBERAR")));
        fechar(t);
    }
    // The pre-note items give their fixed codes, whatever the type table
    // says; another text keeps the code shown.
    sql("UPDATE ZTR_PRENOTA_IDtipo SET TIPO_EMISSAOPRNF = 'RENOMEADO' WHERE IDtPRNF = 3");
    ModuloConfiguracao &t = abrir("SIS_FRMCONFDEREC");
    escolher(t, opcao(219, "ALTERAR"));
    t.BTALTERAR_Click();
    auto *tipo = t.c<QComboBox>("CMBTIPOEMISSAOPRNF");
    auto *codigo = t.c<QLabel>("LBLTe_PRNF");
    EXPECT_EQ(codigo->text(), "2");
    tipo->setCurrentIndex(tipo->findText("3-AUTOMATICO"));
    emit tipo->activated(tipo->currentIndex());
    EXPECT_EQ(codigo->text(), "3");
    tipo->setEditText("OUTRO TIPO");
    emit tipo->activated(-1);
    EXPECT_EQ(codigo->text(), "3");
    EXPECT_EQ(t.localDaRotina("CMBTIPOEMISSAOPRNF"), "S219016");
}

// A list whose picked item's code the save stores (the label beside it)
// refuses, on APLICAR, a text typed over the pick or typed without one: the
// screen would show one item and store another's code, or none, while the
// save is reported done. The refusal writes nothing and leaves the screen
// in its alteration; an item picked and left so is stored by its code. One
// row per such list of the module screens (the fiscal screens' own table
// is in fiscal_test.cpp).
TEST_P(Modulos, ListaDeCodigoGravaOItemEscolhidoERecusaOTextoDigitado) {
    const QString recusa = u"FAVOR ESCOLHER UM ITEM DA LISTA !"_s;
    const char *const FINANCEIRO =
        "INSERT INTO CONFDRU_FINANCEIRO (cRSS, cMO, IDC_CTA, TPJR, DIASATRASO, TAXAJR, TAXAJRMIN, TAXAJRMAX, TAR_CADE, "
        "SIT_REG) VALUES (?, 840, 1, 'S', 10, 2, 1, 3, 5, 'E')";
    const char *const SERVICO = "INSERT INTO CONFDRU_REVSERVINFO (CRS, CMVSERV, IDhtc, MCCS, vHTECNICA, HMAX, TMM) "
                                "VALUES (?, 'N', 1, 1, 50, '48', '3')";
    const char *const DEREC =
        "INSERT INTO CONFDRU_DEREC (CRS, CKL_EMB, DIAS_RME, DIAS_RMR, Te_PRNF, vHREMB) VALUES (?, 'SIM', 30, 10, 1, 12.5)";
    struct Caso {
        const char *classe;
        int cfs;
        const char *linha, *lista, *rotulo, *coluna;
        const char *mostrado;  // the code label as the display leaves it
        const char *item;      // an item other than the one shown, and its code
        int codigo;
        const char *outro;  // another item's text (the one shown, if any), typed over the pick
    };
    const Caso casos[] = {
        {"SIS_FRMCONFFINANCEIRO", 102, FINANCEIRO, "CMBMOEDA_ORIGINAL", "LBLcMO", "cMO", "840", "EURO", 978,
         "DOLAR AMERICANO"},
        {"SIS_FRMCONFIGURACAO_SERVAT", 105, SERVICO, "CMBHORATECNICA", "LBLIDhtc", "IDhtc", "1",
         "2-TABELA DE SERVIÇOS", 2, "3-VALOR DO TECNICO"},
        {"SIS_FRMCONFIGURACAO_SERVAT", 105, SERVICO, "CMBMCCS", "LBLMCCS", "MCCS", "1",
         "2-SOBRE O LUCRO DO SERVIÇO", 2, "1-SOBRE O VALOR DO SERVIÇO"},
        {"SIS_FRMCONFDEREC", 219, DEREC, "CMBTIPOEMISSAOPRNF", "LBLTe_PRNF", "Te_PRNF", "1", "3-AUTOMATICO", 3,
         "2-ATRAVES DO RME-SOMENTE"},
        // Quality control and administration do not show the stored type.
        {"SIS_FRMCONFCTRLQ", 378, DEREC, "CMBTIPOEMISSAOPRNF", "LBLTe_PRNF", "Te_PRNF", "", "3-AUTOMATICO", 3,
         "2-ATRAVES DO RME-SOMENTE"},
        {"SIS_FRMCONFCTRLP", 379, DEREC, "CMBTIPOEMISSAOPRNF", "LBLTe_PRNF", "Te_PRNF", "1", "3-AUTOMATICO", 3,
         "2-ATRAVES DO RME-SOMENTE"},
        {"SIS_FRMCONFADM", 380, DEREC, "CMBTIPOEMISSAOPRNF", "LBLTe_PRNF", "Te_PRNF", "", "3-AUTOMATICO", 3,
         "2-ATRAVES DO RME-SOMENTE"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.classe) + " " + c.lista);
        const PerfilModulo &p = perfilDe(c.classe);
        sql(QStringLiteral("DELETE FROM %1").arg(QLatin1String(p.tabela)));
        sql(QLatin1String(c.linha), {cRSS});
        const QVariant guardado = coluna(p, c.coluna);
        ModuloConfiguracao &t = abrir(c.classe);
        escolher(t, opcao(c.cfs, "ALTERAR"));
        t.BTALTERAR_Click();
        // Every other field the checks ask for holds a value.
        for (int i = 0; i < p.nVerificacoes; ++i)
            if (auto *e = t.c<QLineEdit>(p.verificacoes[i].controle); e && e->text().isEmpty()) e->setText(u"3"_s);
        auto *lista = t.c<QComboBox>(c.lista);
        auto *rotulo = t.c<QLabel>(c.rotulo);
        ASSERT_TRUE(lista && rotulo);
        EXPECT_EQ(rotulo->text(), QLatin1String(c.mostrado));
        const auto picar = [&](const QString &item) {
            const int i = lista->findText(item);
            ASSERT_GE(i, 0) << item.toStdString();
            lista->setCurrentIndex(i);
            emit lista->activated(i);
        };
        const auto recusada = [&](const char *como) {
            SCOPED_TRACE(como);
            dlg->limpar();
            t.BTAPLICAR_Click();
            ASSERT_EQ(dlg->textos(), QStringList{recusa});
            EXPECT_EQ(dlg->ultima()->titulo, u"ATENÇÂO"_s);
            EXPECT_EQ(dlg->ultima()->icone, Icone::Exclamacao);
            if (lista->isVisibleTo(&t)) EXPECT_EQ(t.focusWidget(), lista);
            EXPECT_EQ(t.LBLPROCESSO, "ALTERAR");
            EXPECT_EQ(coluna(p, c.coluna), guardado);
        };
        // Another item's text typed, not picked: the label keeps its code.
        lista->setEditText(QString::fromUtf8(c.item));
        EXPECT_EQ(rotulo->text(), QLatin1String(c.mostrado));
        recusada("digitado sem escolha");
        // Picked, then typed over.
        picar(QString::fromUtf8(c.item));
        EXPECT_EQ(rotulo->text(), QString::number(c.codigo));
        lista->setEditText(QString::fromUtf8(c.outro));
        recusada("escolhido e digitado por cima");
        // Picked and left so: its code is stored.
        picar(QString::fromUtf8(c.item));
        dlg->limpar();
        t.BTAPLICAR_Click();
        EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join(u'|').toStdString();
        EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
        EXPECT_EQ(coluna(p, c.coluna).toInt(), c.codigo);
        fechar(t);
    }
}

// The stored pre-note type is named by the type table on the receiving
// screen, and by the three fixed items on production control, where a code
// no item holds leaves the list's text as it is.
TEST_P(Modulos, PrenotaGuardadaPelaTabelaOuPelosItens) {
    sql("INSERT INTO CONFDRU_DEREC (CRS, CKL_EMB, DIAS_RME, DIAS_RMR, Te_PRNF, vHREMB) VALUES (?, 'SIM', 30, 10, 3, 1)",
        {cRSS});
    sql("UPDATE ZTR_PRENOTA_IDtipo SET TIPO_EMISSAOPRNF = 'RENOMEADO' WHERE IDtPRNF = 3");
    const struct {
        const char *classe;
        int cfs;
        const char *te, *antes, *mostra;
    } casos[] = {
        {"SIS_FRMCONFDEREC", 219, "3", "", "RENOMEADO"},
        {"SIS_FRMCONFCTRLP", 379, "3", "", "3-AUTOMATICO"},
        // The list refilled for the view holds no text.
        {"SIS_FRMCONFCTRLP", 379, "7", "1-FORMULARIO PRENOTA", ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.classe) + " " + c.te);
        sql("UPDATE CONFDRU_DEREC SET Te_PRNF = ?", {QString::fromLatin1(c.te).toInt()});
        ModuloConfiguracao &t = abrir(c.classe);
        escolher(t, opcao(c.cfs, "ALTERAR"));
        t.BTALTERAR_Click();
        t.c<QComboBox>("CMBTIPOEMISSAOPRNF")->setEditText(QString::fromUtf8(c.antes));
        escolher(t, opcao(c.cfs, "ALTERAR"));
        EXPECT_EQ(t.c<QLabel>("LBLTe_PRNF")->text(), QLatin1String(c.te));
        EXPECT_EQ(t.c<QComboBox>("CMBTIPOEMISSAOPRNF")->currentText(), QString::fromUtf8(c.mostra));
        fechar(t);
    }
}

// Each switch's click handler records its own location, the two options of
// a pair each its own though both do the same.
TEST_P(Modulos, CliqueDoInterruptorRegistraSeuLocal) {
    const struct {
        const char *rotina, *local;
    } casos[] = {
        {"CHKREGISTRO_Click", "S219021"},
        {"OPTRDFe_LD_SIM_Click", "S219018"},
        {"OPTRDFe_LD_NAO_Click", "S219017"},
    };
    ModuloConfiguracao &t = abrir("SIS_FRMCONFDEREC");
    for (const auto &c : casos) EXPECT_EQ(t.localDaRotina(QString::fromLatin1(c.rotina)), QLatin1String(c.local)) << c.rotina;
    fechar(t);
}

// A frame that fails as a switch shows or hides it: the click that ran
// ends in its own handler, which records its location and name.
class QuadroQueFalha : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *, QEvent *e) override {
        if (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent) throw std::runtime_error("quadro");
        return false;
    }
};

TEST_P(Modulos, CliqueDoInterruptorFalhaNoSeuProprioTratador) {
    const struct {
        const char *clicado, *antes, *quadro, *local, *rotina;
    } casos[] = {
        // The check box shows the release frame; each release option shows or hides the volume frame.
        {"CHKREGISTRO", nullptr, "FRASAIDA_EXPEDICAO_LIBERAR", "S219021", "CHKREGISTRO_Click"},
        {"OPTRDFe_LD_NAO", "OPTRDFe_LD_SIM", "FRAVOLUME", "S219017", "OPTRDFe_LD_NAO_Click"},
        {"OPTRDFe_LD_SIM", "OPTRDFe_LD_NAO", "FRAVOLUME", "S219018", "OPTRDFe_LD_SIM_Click"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.clicado);
        ModuloConfiguracao &t = abrir("SIS_FRMCONFDEREC");
        escolher(t, opcao(219, "ALTERAR"));
        t.BTALTERAR_Click();
        if (c.antes) {
            t.c<QCheckBox>("CHKREGISTRO")->setChecked(true);
            t.c<QRadioButton>(c.antes)->setChecked(true);
        } else {
            t.c<QCheckBox>("CHKREGISTRO")->setChecked(false);
        }
        QuadroQueFalha falha;
        t.controles.value(QString::fromLatin1(c.quadro))->installEventFilter(&falha);
        LOCAL_ERRO.clear();
        ROTINA_ERRO.clear();
        EXPECT_THROW(t.c<QAbstractButton>(c.clicado)->click(), ProgramaEncerrado);
        EXPECT_EQ(LOCAL_ERRO, QLatin1String(c.local));
        EXPECT_EQ(ROTINA_ERRO, QLatin1String(c.rotina));
        t.controles.value(QString::fromLatin1(c.quadro))->removeEventFilter(&falha);
        fechar(t);
    }
}

// Each code list's choice records its own routine name and location.
TEST_P(Modulos, EscolhaDeCodigoRegistraSeuLocal) {
    struct Caso {
        const char *classe, *rotina, *local;
    };
    const Caso casos[] = {
        {"SIS_FRMCONFVENDAS", "CMBCOMVDA_Click", "S106017"},
        {"SIS_FRMCONFFINANCEIRO", "CMBMOEDA_ORIGINAL_Click", "S102005"},
        {"SIS_FRMCONFIGURACAO_SERVAT", "CMBHORATECNICA_Click", "S-0105-00014"},
        {"SIS_FRMCONFIGURACAO_SERVAT", "CMBMCCS_Click", "S-0105-00016"},
        {"SIS_FRMCONFDEREC", "CMBTIPOEMISSAOPRNF", "S219016"},
        {"SIS_FRMCONFCTRLQ", "CMBTIPOEMISSAOPRNF", "S378016"},
        {"SIS_FRMCONFADM", "CMBTIPOEMISSAOPRNF", "S380016"},
        {"SIS_FRMCONF_SPED", "CMBNATPJ_Click", "S-0103-00004"},
        {"SIS_FRMCONF_SGI", "CMBATPROP_Click", "S-0103-00039"},
        {"SIS_FRMCONF_CHAOFABR", "CMBDOCUMENTOFISCAL_Click", "S-0103-00019"},
        {"SIS_FRMCONF_CONTAB", "CMBTIPODEATIVIDADE_Click ", "S-0103-00036"},
        {"SIS_FRMCONFIGURACAO_FISCAL", "CMBREGIME_TRIBUTARIO_Click", "S-0103-00008"},
        {"SIS_FRMCONFIGURACAO_FISCAL", "CMBTRIBUTACAO_Click", "S-0103-00037"},
        {"SIS_FRMCONFIGURACAO_FISCAL", "CMBAMBIENTE_Click", "S-0103-00038"},
        {"SIS_FRMCONFIGURACAO_FISCAL", "CMBFORMATOIMPR_Click", "S-0103-00002"},
        {"SIS_FRMCONFIGURACAO_FISCAL", "CMBPROCESSOENFe_Click", "S-0103-00005"},
        {"SIS_FRMCONFIGURACAO_FISCAL", "CMBPERFIL_Click", "S-0103-00035"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.classe) + " " + c.rotina);
        ModuloConfiguracao &t = abrir(c.classe);
        EXPECT_EQ(t.localDaRotina(QString::fromLatin1(c.rotina)), QLatin1String(c.local));
        fechar(t);
    }
    // Every code list of every screen names its routine.
    const QList<const PerfilModulo *> todos = todosOsPerfis();
    for (const PerfilModulo *p : todos)
        for (int i = 0; i < p->nLigacoes; ++i) {
            const Ligacao &l = p->ligacoes[i];
            if (l.tipo == Liga::Codigo || (l.tipo == Liga::ComboValor && l.rotulo))
                EXPECT_TRUE(l.clique && l.nClique >= 0) << p->pagina.classe << " " << l.controle;
        }
}

// The switches' click handlers and the key filters of each screen record
// their own location codes, under the names their controls' events give them.
TEST_P(Modulos, ChavesEFiltrosRegistramSeuLocal) {
    const struct {
        const char *classe, *controle, *local;
    } casos[] = {
        {"SIS_FRMCONFESTOQUE", "CHKSTP", "S101002"},
        {"SIS_FRMCONFESTOQUE", "CHKCONFPED", "S101010"},
        {"SIS_FRMCONFIGURACAO_SERVAT", "CMBCMVSERV", "S-0105-00017"},
        {"SIS_FRMCONFIGURACAO_SERVAT", "TXTpCS_STEC", "S-0105-00018"},
        {"SIS_FRMCONFIGURACAO_SERVAT", "TXTpCS_TEC", "S-0105-00019"},
        {"SIS_FRMCONFIGURACAO_SERVAT", "TXTVLHORATECNICA", "S-0105-00020"},
        {"SIS_FRMCONFIGURACAO_SERVAT", "CHKCSTE_QTDE", "S-0105-00021"},
        {"SIS_FRMCONFDEREC", "OPTRDFe_LD_SIM", "S219018"},
        {"SIS_FRMCONFDEREC", "TXTvHREMB", "S219019"},
        {"SIS_FRMCONFDEREC", "CHKREGISTRO", "S219021"},
        {"SIS_FRMCONFCTRLQ", "TXTvHREMB", "S378017"},
        {"SIS_FRMCONFCTRLP", "TXTvHREMB", "S379017"},
        {"SIS_FRMCONFADM", "TXTvHREMB", "S380017"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.classe) + " " + c.controle);
        ModuloConfiguracao &t = abrir(c.classe);
        QWidget *w = t.controles.value(QString::fromLatin1(c.controle));
        ASSERT_TRUE(w);
        QString rotina = QString::fromLatin1(c.controle) + u"_KeyPress"_s;
        if (auto *cb = qobject_cast<QComboBox *>(w))
            rotina = rotinaDoSinal(cb, QMetaMethod::fromSignal(&QComboBox::activated));
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            rotina = rotinaDoSinal(b, QMetaMethod::fromSignal(&QAbstractButton::toggled));
        EXPECT_EQ(t.localDaRotina(rotina), QLatin1String(c.local)) << rotina.toStdString();
        fechar(t);
    }
}

// A box that fails when it is shown: the routine showing it ends in its
// handler, which records its location and name.
class CaixaQueFalha : public DialogsRoteirizados {
public:
    int falhas = 1;
    Resposta mensagem(const Mensagem &m) override {
        if (falhas > 0) {
            --falhas;
            throw std::runtime_error("caixa");
        }
        return DialogsRoteirizados::mensagem(m);
    }
};

// The abandon question and the checks' refusal record each member's own
// location code and routine name.
TEST_P(Modulos, AbandonoEVerificacaoRegistramSeuLocalENome) {
    const struct {
        const char *classe, *codAbortar, *nomeAbortar, *codConsiste;
    } casos[] = {
        {"SIS_FRMCONFESTOQUE", "S101015", "BtAbortar_Click", "S101004"},
        {"SIS_FRMCONFVENDAS", "S106010", "BtABORTAR_Click", "S1060132"},
        {"SIS_FRMCONFFINANCEIRO", "S102003", "BtAbortar_Click", "S102007"},
        {"SIS_FRMCONFFATURAMENTO", "S488003", "BtAbortar_Click", "S488008"},
        {"SIS_FRMCONFIGURACAO_SERVAT", "S-0105-00113", "BtAbortar_Click", "S-0105-00007"},
        {"SIS_FRMCONFDEREC", "S219002", "BtAbortar_Click ", "S219004"},
        {"SIS_FRMCONFCTRLQ", "S378002", "BtAbortar_Click ", "S378004"},
        {"SIS_FRMCONFCTRLP", "S379002", "BtAbortar_Click ", "S379004"},
        {"SIS_FRMCONFADM", "S380002", "BtAbortar_Click ", "S380004"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        const PerfilModulo &p = perfilDe(c.classe);
        ModuloConfiguracao &t = abrir(c.classe);
        {
            CaixaQueFalha caixa;
            LOCAL_ERRO.clear();
            ROTINA_ERRO.clear();
            EXPECT_THROW(t.BtAbortar_Click(), ProgramaEncerrado);
            EXPECT_EQ(LOCAL_ERRO, QString::fromUtf8(c.codAbortar));
            EXPECT_EQ(ROTINA_ERRO, QString::fromUtf8(c.nomeAbortar));
        }
        setDialogs(dlg.get());
        escolher(t, opcao(p.cfs, "ALTERAR"));
        t.BTALTERAR_Click();
        // The first check finds its field empty and shows its refusal.
        if (auto *e = t.c<QLineEdit>(p.verificacoes[0].controle)) e->clear();
        if (auto *cb = t.c<QComboBox>(p.verificacoes[0].controle)) cb->setEditText(QString());
        {
            CaixaQueFalha caixa;
            LOCAL_ERRO.clear();
            ROTINA_ERRO.clear();
            EXPECT_THROW(t.BTAPLICAR_Click(), ProgramaEncerrado);
            EXPECT_EQ(LOCAL_ERRO, QString::fromUtf8(c.codConsiste));
            EXPECT_EQ(ROTINA_ERRO, "CONSISTE");
        }
        setDialogs(dlg.get());
        fechar(t);
    }
}

// A stored value that no option holds: each member's own rule.
TEST_P(Modulos, ValorForaDasOpcoesSegueARegraDoMembro) {
    const struct {
        const char *classe, *tabela, *colunas, *valores;
        const char *ligados, *desligados;  // controls then checked / not checked ("A|B")
        const char *textos = nullptr;      // combo texts then shown ("CMB=TEXTO|...")
    } casos[] = {
        {"SIS_FRMCONFESTOQUE", "CONFDRU_ESTOQUE", "CS_ESTQ, CHKLIST", "'X', 'X'", "OPTCHKN", "CHKCONFPED|OPTCHKSCPRA"},
        // A check list stored as 'V' shows neither option.
        {"SIS_FRMCONFESTOQUE", "CONFDRU_ESTOQUE", "CS_ESTQ, CHKLIST", "'C', 'V'", "CHKCONFPED|OPTSEPCONF",
         "OPTCHKSCPRA|OPTCHKN"},
        // The sales mode and the confirmation clear their own option only.
        {"SIS_FRMCONFVENDAS", "CONFDRU_VENDAS", "MODOVENDA, MOEDA_VENDA, CTRLCP", "'X', 'X', 'X'",
         "OPMODOVDATCLI|OPTMCOMPRA", "OPMODOVDACLICPRADOR|OPTMPADRAO|OPTCTRLCONFPED|OPTCONFCLIENTE"},
        {"SIS_FRMCONFFINANCEIRO", "CONFDRU_FINANCEIRO", "IDC_CTA, IDC_CHQ", "7, 9", "OPTCTA1|OPTCHQ1", "OPTCTA5|OPTCHQ2"},
        {"SIS_FRMCONFDEREC", "CONFDRU_DEREC", "RDFe, RDFe_LD, RDFe_LDVOL", "'X', 'X', 'X'", "OPTRDFe_LD_NAO|OPTVOL_NAO",
         "CHKREGISTRO|OPTRDFe_LD_SIM|OPTVOL_SIM"},
        {"SIS_FRMCONFIGURACAO_SERVAT", "CONFDRU_REVSERVINFO", "CMVSERV, INFOSERVICE", "'X', 'X'", "", "CHKINFOSERV",
         "CMBCMVSERV=NÃO"},
        // A stored null: where the member reads it as any other value, and
        // where it leaves the designed state.
        {"SIS_FRMCONFESTOQUE", "CONFDRU_ESTOQUE", "CS_ESTQ, CHKLIST, PSTP", "NULL, NULL, NULL", "OPTSEPCONF|OPTCHKSCPRA",
         "CHKCONFPED|CHKSTP"},
        {"SIS_FRMCONFVENDAS", "CONFDRU_VENDAS", "MODOVENDA, MOEDA_VENDA, CTRLCP", "NULL, NULL, NULL",
         "OPMODOVDATCLI|OPTMCOMPRA", "OPMODOVDACLICPRADOR|OPTMPADRAO|OPTCTRLCONFPED|OPTCONFCLIENTE"},
        {"SIS_FRMCONFIGURACAO_SERVAT", "CONFDRU_REVSERVINFO", "CMVSERV, CSTE_TEMPO, CSTE_DIA, CSTE_QTDE, INFOSERVICE",
         "NULL, NULL, NULL, NULL, NULL", "", "CHKCSTE_TEMPO|CHKCSTE_DIA|CHKCSTE_QTDE|CHKINFOSERV", "CMBCMVSERV=NÃO"},
        {"SIS_FRMCONFFINANCEIRO", "CONFDRU_FINANCEIRO", "IDC_CTA, IDC_CHQ, SIT_REG", "NULL, NULL, 'E'", "OPTCTA1|OPTCHQ1",
         "OPTCTA5|OPTCHQ2"},
        {"SIS_FRMCONFDEREC", "CONFDRU_DEREC", "CKL_EMB, RDFe, RDFe_LD, RDFe_LDVOL", "NULL, NULL, NULL, NULL",
         "OPTRDFe_LD_SIM|OPTVOL_SIM", "CHKEMB|CHKREGISTRO"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        const PerfilModulo &p = perfilDe(c.classe);
        sql(u"INSERT INTO %1 (%2, %3) VALUES (?, %4)"_s.arg(QLatin1String(c.tabela), QLatin1String(p.chave),
                                                            QLatin1String(c.colunas), QLatin1String(c.valores)),
            {cRSS});
        ModuloConfiguracao &t = abrir(c.classe);
        escolher(t, opcao(p.cfs, "CONSULTAR"));
        for (const QString &n : partes(c.ligados))
            if (!n.isEmpty()) EXPECT_TRUE(w(t, n)->property("checked").toBool()) << n.toStdString();
        for (const QString &n : partes(c.desligados))
            EXPECT_FALSE(w(t, n)->property("checked").toBool()) << n.toStdString();
        for (const QString &par : partes(c.textos))
            EXPECT_EQ(qobject_cast<QComboBox *>(w(t, par.section(u'=', 0, 0)))->currentText(), par.section(u'=', 1));
        fechar(t);
        sql(u"DELETE FROM %1"_s.arg(QLatin1String(c.tabela)));
    }
}

// The frames a member's view leaves editable (nothing saves there: APLICAR
// is not offered), beside the ones it shows read-only.
TEST_P(Modulos, QuadrosQueAConsultaDeixaLivres) {
    const struct {
        const char *classe, *livres, *presos;
    } casos[] = {
        {"SIS_FRMCONFESTOQUE", "", "TXTCUSTO|CHKCONFPED|CHKSTP|Option1"},
        {"SIS_FRMCONFVENDAS", "OPTMDESC_COTVDA1|OPTCOMVDA_SIM|TXTLUCROVDA|OPTMPADRAO", "OPTVDASIM|CMBCSTESTOQUE|TXTDVLP"},
        {"SIS_FRMCONFFINANCEIRO", "OPTCTA2", "TXTTAXAJR|CHKOPFI_1|OPTCHQ2"},
        {"SIS_FRMCONFFATURAMENTO", "", "OPTVDASIM|CMBLANCACH"},
        {"SIS_FRMCONFIGURACAO_SERVAT", "CMBCMVSERV|TXTpCS_TEC", "TXTHMAX|CHKCSTE_DIA"},
        {"SIS_FRMCONFDEREC", "", "TXTDIAS_RME|CHKEMB|CHKREGISTRO"},
        {"SIS_FRMCONFCTRLQ", "TXTDIAS_RME|CHKEMB|CMBTIPOEMISSAOPRNF", ""},
        {"SIS_FRMCONFCTRLP", "TXTDIAS_RMR|TXTvHREMB", ""},
        {"SIS_FRMCONFADM", "TXTDIAS_RME|TXTvHREMB", ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        const PerfilModulo &p = perfilDe(c.classe);
        ModuloConfiguracao &t = abrir(c.classe);
        escolher(t, opcao(p.cfs, "CONSULTAR"));
        for (const QString &n : partes(c.livres))
            if (!n.isEmpty()) EXPECT_TRUE(w(t, n)->isEnabled()) << n.toStdString();
        for (const QString &n : partes(c.presos))
            if (!n.isEmpty()) EXPECT_FALSE(w(t, n)->isEnabled()) << n.toStdString();
        fechar(t);
    }
}

// The alteration enables the settings frames of the view, but for the frames
// a member's screen leaves as the view left them (those that hold no input):
// member by member, every page frame of the layout.
TEST_P(Modulos, QuadrosQueAAlteracaoDeixaComoNaConsulta) {
    const struct {
        const char *classe, *comoNaConsulta;
    } casos[] = {
        {"SIS_FRMCONFESTOQUE", ""},         {"SIS_FRMCONFCOMPRA", ""},
        {"SIS_FRMCONFVENDAS", ""},          {"SIS_FRMCONFFINANCEIRO", ""},
        {"SIS_FRMCONFFATURAMENTO", ""},     {"SIS_FRMCONFIGURACAO_SERVAT", ""},
        {"SIS_FRMCONFDEREC", "FRAGERAL|FRASAIDA_CTRLSAIDA"},
        {"SIS_FRMCONFCTRLQ", ""},           {"SIS_FRMCONFCTRLP", ""},
        {"SIS_FRMCONFADM", ""},
    };
    int n = 0;
    perfis(&n);
    EXPECT_EQ(n, int(std::size(casos)));
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        const PerfilModulo &p = perfilDe(c.classe);
        ModuloConfiguracao &t = abrir(c.classe);
        escolher(t, opcao(p.cfs, "ALTERAR"));
        t.BTALTERAR_Click();
        ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
        QStringList comAbas;
        for (int i = 0; i < p.nElementos; ++i)
            if (p.elementos[i].tipo == Elem::Abas) comAbas << QString::fromLatin1(p.elementos[i].pai);
        const QStringList presos = partes(c.comoNaConsulta);
        for (int i = 0; i < p.nElementos; ++i) {
            const Elemento &e = p.elementos[i];
            const QString nome = QString::fromLatin1(e.nome);
            if (e.tipo != Elem::Aba || comAbas.contains(nome)) continue;
            EXPECT_EQ(w(t, nome)->isEnabled(), !presos.contains(nome)) << nome.toStdString();
        }
        fechar(t);
    }
}

// The screens whose operation frame names their procedure above the
// operation combo; the others keep the name in a hidden label only.
TEST_P(Modulos, NomeDoProcedimentoSobreAsOperacoes) {
    const QStringList comNome{u"SIS_FRMCONFVENDAS"_s, u"SIS_FRMCONFIGURACAO_SERVAT"_s, u"SIS_FRMCONFDEREC"_s,
                              u"SIS_FRMCONFCTRLQ"_s, u"SIS_FRMCONFCTRLP"_s, u"SIS_FRMCONFADM"_s};
    int n = 0;
    const PerfilModulo *ps = perfis(&n);
    for (int i = 0; i < n; ++i) {
        const QString classe = QString::fromLatin1(ps[i].pagina.classe);
        SCOPED_TRACE(classe.toStdString());
        ModuloConfiguracao &t = abrir(ps[i].pagina.classe);
        ASSERT_FALSE(t.LBLSELECAO.isEmpty());
        auto mostrado = [&] {
            for (QLabel *r : t.FRAOPCAO->findChildren<QLabel *>())
                if (r->isVisible() && r->text() == t.LBLSELECAO) return true;
            return false;
        };
        EXPECT_EQ(mostrado(), comNome.contains(classe));
        // It stays in its place in the view.
        escolher(t, opcao(ps[i].cfs, "CONSULTAR"));
        EXPECT_EQ(mostrado(), comNome.contains(classe));
        fechar(t);
    }
}

// The operation combo is wide enough for the longest option it lists: the
// chosen operation is read whole, not scrolled off its first letters.
TEST_P(Modulos, OperacaoEscolhidaCabeNaCaixa) {
    int n = 0;
    const PerfilModulo *ps = perfis(&n);
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(ps[i].pagina.classe);
        ModuloConfiguracao &t = abrir(ps[i].pagina.classe);
        ASSERT_GT(t.CMBSEL->count(), 0);
        for (int k = 0; k < t.CMBSEL->count(); ++k) {
            const QString item = t.CMBSEL->itemText(k);
            escolher(t, item);
            QApplication::processEvents();
            QLineEdit *le = t.CMBSEL->lineEdit();
            ASSERT_NE(le, nullptr);
            EXPECT_GE(le->width(), le->fontMetrics().horizontalAdvance(item) + 10) << item.toStdString();
            t.BTCancel_Click();
        }
        fechar(t);
    }
}

// The sales and technical-service screens open at the top left corner of
// the desktop; the others where the window system puts them.
TEST_P(Modulos, VendasEServicoAbremNoCanto) {
    for (const char *classe : {"SIS_FRMCONFVENDAS", "SIS_FRMCONFIGURACAO_SERVAT"}) {
        SCOPED_TRACE(classe);
        EXPECT_TRUE(perfilDe(classe).noCanto);
        ModuloConfiguracao &t = abrir(classe);
        EXPECT_EQ(t.pos(), QPoint(0, 0));
        fechar(t);
    }
    int n = 0;
    const PerfilModulo *ps = perfis(&n);
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(ps[i].noCanto, qstrcmp(ps[i].pagina.classe, "SIS_FRMCONFVENDAS") == 0 ||
                                     qstrcmp(ps[i].pagina.classe, "SIS_FRMCONFIGURACAO_SERVAT") == 0)
            << ps[i].pagina.classe;
}

TEST_P(Modulos, PontoNaoEntraNoValor) {
    ModuloConfiguracao &t = abrir("SIS_FRMCONFDEREC");
    escolher(t, opcao(219, "ALTERAR"));
    t.BTALTERAR_Click();
    auto *e = t.c<QLineEdit>("TXTvHREMB");
    e->setFocus();
    for (const char *k : {"1", ".", "5"}) {
        QKeyEvent ev(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromLatin1(k));
        QApplication::sendEvent(e, &ev);
    }
    EXPECT_EQ(e->text(), "15");
}

// Every box with a key rule of its own, member by member: a digit of another
// script is no "0" to "9". The technical service's commissions and hourly
// rate take only "0" to "9" and the comma; the packer's rate refuses only the
// point, so anything else typed stays.
TEST_P(Modulos, AlgarismosDeOutraEscritaPelaRegraDeCadaCaixa) {
    const QString arabe(QChar(0x0663)), largo(QChar(0xFF15));
    const struct {
        const char *classe, *caixa;
        QString fica;
    } casos[] = {
        {"SIS_FRMCONFIGURACAO_SERVAT", "TXTpCS_STEC", u"1,2"_s},
        {"SIS_FRMCONFIGURACAO_SERVAT", "TXTpCS_TEC", u"1,2"_s},
        {"SIS_FRMCONFIGURACAO_SERVAT", "TXTVLHORATECNICA", u"1,2"_s},
        {"SIS_FRMCONFDEREC", "TXTvHREMB", arabe + largo + u"1,2"_s},
        {"SIS_FRMCONFCTRLQ", "TXTvHREMB", arabe + largo + u"1,2"_s},
        {"SIS_FRMCONFCTRLP", "TXTvHREMB", arabe + largo + u"1,2"_s},
        {"SIS_FRMCONFADM", "TXTvHREMB", arabe + largo + u"1,2"_s},
    };
    // The table holds every box that has a rule of its own.
    int n = 0, regras = 0;
    const PerfilModulo *ps = perfis(&n);
    for (int i = 0; i < n; ++i) regras += ps[i].nTeclas;
    EXPECT_EQ(regras, int(std::size(casos)));
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.classe) + " " + c.caixa);
        const PerfilModulo &p = perfilDe(c.classe);
        ModuloConfiguracao &t = abrir(c.classe);
        escolher(t, opcao(p.cfs, "ALTERAR"));
        t.BTALTERAR_Click();
        auto *e = t.c<QLineEdit>(c.caixa);
        ASSERT_TRUE(e);
        e->clear();
        e->setFocus();
        for (const QString &k : {arabe, largo, u"1"_s, u"."_s, u","_s, u"2"_s}) {
            QKeyEvent ev(QEvent::KeyPress, 0, Qt::NoModifier, k);
            QApplication::sendEvent(e, &ev);
        }
        EXPECT_EQ(e->text(), c.fica);
        fechar(t);
    }
}

// ---- Purchasing: the abandon ----------------------------------------------------------------------

TEST_P(Modulos, CompraAbandonoDesfazSoALinhasDaExecucao) {
    sql("INSERT INTO KORVANDE_PARAMETROS (EMPRESA) VALUES ('ANTIGA')");
    sql("INSERT INTO KORVANDE_PARAMETROS (EMPRESA) VALUES ('DESTA EXECUCAO')");
    const qint64 nova = db().ultimoId();
    CadeiaInstalacao::limparLinhas();
    CadeiaInstalacao::anotarLinha("CONFDRU", "KORVANDE_PARAMETROS", "ID", nova);
    const qint64 acessos = contar("SISINI_ACESSO");

    // Outside the chain: Yes only closes the screen.
    {
        ModuloConfiguracao &t = abrir("SIS_FRMCONFCOMPRA");
        dlg->responder(Resposta::Sim);
        t.BtAbortar_Click();
        descarregarTelas();
        EXPECT_EQ(contar("KORVANDE_PARAMETROS"), 2);
    }
    // As a page of the chain, a user below supervisor is refused.
    const qint32 comum = usuario("comum", "Comum#1", "COMUM", 1);
    auto abandonar = [&](qint32 quem) {
        USUARIO_ATUAL = quem;
        dlg->aoAbrir("SIS_FRMCONFCOMPRA", [&](QDialog *d) {
            auto &t = *static_cast<ModuloConfiguracao *>(d);
            EXPECT_TRUE(t.BTABORTAR->isVisibleTo(&t) && t.BTAVANCAR->isVisibleTo(&t));
            dlg->responder(Resposta::Sim);
            t.BtAbortar_Click();
            return 0;
        });
        dlg->limpar();
        const bool seguiu = CadeiaInstalacao::mostrar(QStringLiteral("SIS_FRMCONFCOMPRA"));
        descarregarTelas();
        return !seguiu;
    };
    EXPECT_FALSE(abandonar(comum));
    EXPECT_TRUE(dlg->textos().filter("ACESSO PERMITIDO SOMENTE AO SUPERVISOR").size() == 1) << dlg->textos().join(u'|').toStdString();
    EXPECT_EQ(contar("KORVANDE_PARAMETROS"), 2);
    EXPECT_TRUE(abandonar(supervisor));
    EXPECT_EQ(contar("KORVANDE_PARAMETROS"), 1);
    EXPECT_EQ(valor("SELECT EMPRESA FROM KORVANDE_PARAMETROS").toString(), "ANTIGA");
    EXPECT_EQ(contar("SISINI_ACESSO"), acessos + 1);  // the user added above stays
    EXPECT_EQ(CadeiaInstalacao::linhasAnotadas(), 0);
}

// ---- The installation chain -----------------------------------------------------------------------

TEST_P(Modulos, CadeiaPassaDeUmModuloAoSeguinte) {
    OPCOES_INSTALACAO = OpcoesInstalacao{};
    OPCOES_INSTALACAO.ESTOQUE = "S";
    OPCOES_INSTALACAO.VENDAS = "S";
    OPCOES_INSTALACAO.FINANCEIRO = "S";
    OPCOES_INSTALACAO.SISTEMA = "REVSERVINFO";  // no database page: the main panel ends it, as for any firm
    QStringList vistas;
    dlg->aoAbrir("SIS_FRMCONFESTOQUE", [&](QDialog *d) {
        auto &t = *static_cast<ModuloConfiguracao *>(d);
        vistas << d->objectName();
        EXPECT_EQ(t.LBLPROCESSO, CadeiaInstalacao::modo());
        EXPECT_TRUE(t.BTAVANCAR->isVisibleTo(&t) && t.BTABORTAR->isVisibleTo(&t));
        EXPECT_TRUE(t.TABGERAL->isVisibleTo(&t));
        EXPECT_TRUE(t.c<QLineEdit>("TXTCUSTO")->isEnabled());
        // AVANÇAR checks first: nothing saved, the page stays.
        dlg->limpar();
        t.BTAVANCAR_Click();
        EXPECT_EQ(dlg->textos().size(), 1);
        EXPECT_TRUE(Global<SIS_FRMCONFESTOQUE>::existe());
        t.c<QLineEdit>("TXTCUSTO")->setText("8");
        t.BTAVANCAR_Click();
        // The sales page closed without advancing: the stock page, beneath
        // it, is in front again.
        EXPECT_TRUE(Global<SIS_FRMCONFESTOQUE>::existe() && t.BTAVANCAR->isVisibleTo(&t));
        return 1;
    });
    dlg->aoAbrir("SIS_FRMCONFVENDAS", [&](QDialog *d) {
        vistas << d->objectName();
        static_cast<ModuloConfiguracao *>(d)->BTSAIR_Click();  // closed without advancing
        return 0;
    });
    dlg->aoAbrir("SIS_FRMCONFFINANCEIRO", [&](QDialog *d) {
        vistas << d->objectName();
        return 0;
    });
    dlg->aoAbrir("SIS_FRMCONFIGURACAO_SERVAT", [&](QDialog *d) {
        auto &t = *static_cast<ModuloConfiguracao *>(d);
        vistas << d->objectName();
        // Its AVANÇAR saves nothing: the settings are shown, none can be typed.
        EXPECT_TRUE(t.TABGERAL->isVisibleTo(&t));
        for (const char *campo : {"TXTHMAX", "TXTVLHORATECNICA", "CMBCMVSERV", "TXTpCS_TEC"})
            EXPECT_FALSE(t.controles.value(QString::fromLatin1(campo))->isEnabled()) << campo;
        t.BTAVANCAR_Click();
        return 0;
    });
    EXPECT_TRUE(CadeiaInstalacao::executar(2, false));
    EXPECT_EQ(vistas, (QStringList{"SIS_FRMCONFESTOQUE", "SIS_FRMCONFVENDAS"}));
    // With no page beneath, a page closed without advancing lets the chain go on.
    EXPECT_TRUE(CadeiaInstalacao::executar(3, false));
    EXPECT_EQ(vistas, (QStringList{"SIS_FRMCONFESTOQUE", "SIS_FRMCONFVENDAS", "SIS_FRMCONFVENDAS",
                                   "SIS_FRMCONFFINANCEIRO"}));
    EXPECT_EQ(contar("CONFDRU_ESTOQUE", "CRS = ? AND IDCE = 8", {cRSS}), 1);
    // Shown as a page, the technical service's settings, which its AVANÇAR
    // does not save, cannot be typed into.
    EXPECT_TRUE(CadeiaInstalacao::mostrar(u"SIS_FRMCONFIGURACAO_SERVAT"_s));
    EXPECT_EQ(vistas.last(), "SIS_FRMCONFIGURACAO_SERVAT");
    EXPECT_EQ(contar("CONFDRU_REVSERVINFO"), 0);
    OPCOES_INSTALACAO = OpcoesInstalacao{};
}

// Each page's AVANÇAR as a page of the installation chain: the step of the
// chain's list it goes on from, whether it checks and saves first, and
// whether it stays open beneath the pages that follow.
TEST_P(Modulos, CadaPaginaAvancaDoSeuPassoDaCadeia) {
    const struct {
        const char *classe;
        int passo;
        bool grava, fica;
    } casos[] = {
        {"SIS_FRMCONFESTOQUE", 3, true, true},
        {"SIS_FRMCONFCOMPRA", 8, false, false},
        {"SIS_FRMCONFVENDAS", 4, true, false},
        {"SIS_FRMCONFFINANCEIRO", 6, true, false},
        {"SIS_FRMCONFFATURAMENTO", 6, true, false},
        {"SIS_FRMCONFIGURACAO_SERVAT", 8, false, false},
        {"SIS_FRMCONFDEREC", 5, true, false},
        {"SIS_FRMCONFCTRLQ", 5, true, false},
        {"SIS_FRMCONFCTRLP", 5, true, false},
        {"SIS_FRMCONFADM", 5, true, false},
        {"SIS_FRMCONF_SPED", 5, true, false},
        {"SIS_FRMCONF_CSMIDOR_FRTCX", 5, true, false},
        {"SIS_FRMCONF_SGI", 5, true, false},
        {"SIS_FRMCONF_CSMIDOR_RET", 5, true, false},
        {"SIS_FRMCONF_GWEBSEFAZ", 5, true, false},
        {"SIS_FRMCONF_CONTAB", 5, true, false},
        {"SIS_FRMCONF_FERRAMENTARIA", 5, true, false},
        {"SIS_FRMCONF_CHAOFABR", 5, true, false},
        {"SIS_FRMCONFIGURACAO_FISCAL", 5, true, false},
    };
    const QList<const PerfilModulo *> todos = todosOsPerfis();
    ASSERT_EQ(todos.size(), qsizetype(std::size(casos)));
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        const PerfilModulo *p = nullptr;
        for (const PerfilModulo *q : todos)
            if (qstrcmp(q->pagina.classe, c.classe) == 0) p = q;
        ASSERT_TRUE(p);
        EXPECT_EQ(p->passoSeguinte, c.passo);
        EXPECT_EQ(p->avancarGrava, c.grava);
        EXPECT_EQ(p->ficaSobAsPaginas, c.fica);
    }
}

// ---- Openers ----------------------------------------------------------------------------------

TEST_P(Modulos, PainelDoSupervisorEMenuDeFormulariosAbremAsTelas) {
    ligarInstalacao();
    SIS_FRMSUPERVISOR &s = tela<SIS_FRMSUPERVISOR>();
    for (const char *b : {"BTESTOQUE", "BTFINANCEIRO", "BTVENDAS", "BTADM", "BTCTRLP", "BTCOMPRA", "BTDEREC",
                          "BTSERVICO", "BTCTRLQ", "BTFATLOG"})
        EXPECT_TRUE(s.botao(QLatin1String(b))->isEnabled()) << b;
    s.descarregar();
    QStringList abertas;
    for (const char *t : {"SIS_FRMCONFESTOQUE", "SIS_FRMCONFCOMPRA", "SIS_FRMCONFVENDAS", "SIS_FRMCONFDEREC",
                          "SIS_FRMCONFCTRLP", "SIS_FRMCONFCTRLQ"})
        dlg->aoAbrir(t, [&](QDialog *d) {
            abertas << d->objectName();
            return 0;
        });
    for (const char *b : {"BTCONFIG_ESTOQUE", "BTCONFIG_COMPRA", "BTCONFIG_COMERCIO", "BTCONFIG_DEREC",
                          "BTCONFIG_CTRLP", "BTCONFIG_CTRLQ"}) {
        tela<SIS_FRMFORMULARIO>().clicar(QLatin1String(b));
        descarregarTelas();
    }
    EXPECT_EQ(abertas.size(), 6) << abertas.join(u',').toStdString();
}

// Settings that every station reads: each module, fiscal and database
// settings screen opens for the supervisor only, whatever opens it (the
// supervisor panel, the forms menu, the chain), and the write is checked
// again (a level taken away while the screen is open).
TEST_P(Modulos, SoOSupervisorAbreEGravaAsConfiguracoes) {
    ligarInstalacao();
    const qint32 comum = usuario("comum", "Comum#1", "COMUM", 1);
    const char *telas[] = {"SIS_FRMCONFESTOQUE",         "SIS_FRMCONFCOMPRA",         "SIS_FRMCONFVENDAS",
                           "SIS_FRMCONFFINANCEIRO",      "SIS_FRMCONFFATURAMENTO",    "SIS_FRMCONFIGURACAO_SERVAT",
                           "SIS_FRMCONFDEREC",           "SIS_FRMCONFCTRLQ",          "SIS_FRMCONFCTRLP",
                           "SIS_FRMCONFADM",             "SIS_FRMCONFIGURACAO_FISCAL", "SIS_FRMCONFFISCAL",
                           "SIS_FRMCONF_SPED",           "SIS_FRMCONF_CSMIDOR_FRTCX", "SIS_FRMCONF_SGI",
                           "SIS_FRMCONF_CSMIDOR_RET",    "SIS_FRMCONF_GWEBSEFAZ",     "SIS_FRMCONF_CONTAB",
                           "SIS_FRMCONF_FERRAMENTARIA",  "SIS_FRMCONF_CHAOFABR",      "SIS_FRMCONFESTATISTICA",
                           "SIS_FRMCONFBANCODADOS"};
    for (const char *classe : telas) {
        SCOPED_TRACE(classe);
        int abertas = 0;
        dlg->aoAbrir(QLatin1String(classe), [&](QDialog *) {
            ++abertas;
            return 0;
        });
        USUARIO_ATUAL = comum;
        dlg->limpar();
        EXPECT_TRUE(abrirTela(QLatin1String(classe)));
        EXPECT_EQ(abertas, 0);
        EXPECT_EQ(dlg->textos().filter("ACESSO PERMITIDO SOMENTE AO SUPERVISOR").size(), 1);
        descarregarTelas();
        USUARIO_ATUAL = supervisor;
        dlg->limpar();
        EXPECT_TRUE(abrirTela(QLatin1String(classe)));
        EXPECT_EQ(abertas, 1);
        EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join(u'|').toStdString();
        descarregarTelas();
    }

    // The stock cost index of the whole firm, typed by the supervisor, whose
    // level is taken away before he applies it.
    const PerfilModulo &p = perfilDe("SIS_FRMCONFESTOQUE");
    ModuloConfiguracao &t = abrir(p.pagina.classe);
    escolher(t, opcao(101, "ALTERAR"));
    t.BTALTERAR_Click();
    t.c<QLineEdit>("TXTCUSTO")->setText(u"12,5"_s);
    sql("UPDATE SISINI_ACESSO SET NA_SHA = 1 WHERE CUS = ?", {supervisor});
    dlg->limpar();
    t.BTAPLICAR_Click();
    EXPECT_EQ(dlg->textos().filter("ACESSO PERMITIDO SOMENTE AO SUPERVISOR").size(), 1);
    EXPECT_EQ(t.LBLPROCESSO, "ALTERAR");
    EXPECT_EQ(contar("CONFDRU_ESTOQUE"), 0);
    // With the level back, the same apply writes.
    sql("UPDATE SISINI_ACESSO SET NA_SHA = 4 WHERE CUS = ?", {supervisor});
    dlg->limpar();
    t.BTAPLICAR_Click();
    EXPECT_EQ(contar("CONFDRU_ESTOQUE"), 1);
}

KORV_NOS_DOIS_MOTORES(Modulos);

// A deadlock in the middle of a save (the server undid this station's
// transaction to let another go on; made here at the first operation kind
// written, after the settings row): the whole save runs again at once from
// the screen, and stores the row's change and the switch once, with no box.
class ModulosImpasse : public Modulos {
protected:
    bool bancoProprio() const override { return true; }
};

TEST_P(ModulosImpasse, ImpasseNaGravacaoRodaDeNovoEGravaTudo) {
    const PerfilModulo &p = perfilDe("SIS_FRMCONFFINANCEIRO");
    sql("INSERT INTO CONFDRU_FINANCEIRO (cRSS, cMO, IDC_CTA, TPJR, DIASATRASO, TAXAJR, TAXAJRMIN, TAXAJRMAX, TAR_CADE, "
        "SIT_REG) VALUES (?, 840, 1, 'S', 10, 2, 1, 3, 5, 'E')",
        {cRSS});
    ModuloConfiguracao &t = abrir(p.pagina.classe);
    escolher(t, opcao(102, "ALTERAR"));
    t.BTALTERAR_Click();
    t.c<QLineEdit>("TXTPAR_MAX")->setText("12");
    t.c<QLineEdit>("TXTPAR_MIN")->setText("1");
    t.c<QLineEdit>("TXTTAXAJR")->setText("4,5");
    t.c<QCheckBox>("CHKOPFI_3")->setChecked(false);
    const qint64 ligados = contar("FINZTR_OPFI", "SIT_REG = 'E'");
    const quint64 antes = transacoesRepetidas();
    {
        teste::ImpasseUmaVez impasse({u"UPDATE FINZTR_OPFI"_s});
        dlg->limpar();
        ASSERT_NO_THROW(t.BTAPLICAR_Click());
        EXPECT_EQ(impasse.feitos(), 1);
    }
    EXPECT_EQ(transacoesRepetidas() - antes, 1u);
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join(u'|').toStdString();
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    EXPECT_DOUBLE_EQ(coluna(p, "TAXAJR").toDouble(), 4.5);
    EXPECT_EQ(valor("SELECT SIT_REG FROM FINZTR_OPFI WHERE OPFI = 3").toString(), "I");
    EXPECT_EQ(contar("FINZTR_OPFI", "SIT_REG = 'E'"), ligados - 1);
    EXPECT_EQ(contar("KORVANDE_ERRO"), 0);
}

KORV_NOS_DOIS_MOTORES(ModulosImpasse);

}  // namespace

namespace {

// A statement of the operation kinds that fails in the middle of the save
// (here the second kind written): the program ends under the kinds' own
// location, nothing of the save stands (neither the settings row nor the
// kinds written before it), and the error the user is told was recorded is
// in the error records.
TEST_P(ModulosImpasse, FalhaNosTiposDeOperacaoDesfazASalvaERegistraOErro) {
    const PerfilModulo &p = perfilDe("SIS_FRMCONFFINANCEIRO");
    sql("INSERT INTO CONFDRU_FINANCEIRO (cRSS, cMO, IDC_CTA, TPJR, DIASATRASO, TAXAJR, TAXAJRMIN, TAXAJRMAX, TAR_CADE, "
        "SIT_REG) VALUES (?, 840, 1, 'S', 10, 2, 1, 3, 5, 'E')",
        {cRSS});
    ModuloConfiguracao &t = abrir(p.pagina.classe);
    escolher(t, opcao(102, "ALTERAR"));
    t.BTALTERAR_Click();
    t.c<QLineEdit>("TXTPAR_MAX")->setText("12");
    t.c<QLineEdit>("TXTPAR_MIN")->setText("1");
    t.c<QLineEdit>("TXTTAXAJR")->setText("4,5");
    t.c<QCheckBox>("CHKOPFI_2")->setChecked(false);
    t.c<QCheckBox>("CHKOPFI_3")->setChecked(false);
    const qint64 ligados = contar("FINZTR_OPFI", "SIT_REG = 'E'");
    int atualizacoes = 0;
    definirGanchoComando([&](Conexao &, const QString &s) {
        if (s.startsWith(u"UPDATE FINZTR_OPFI"_s, Qt::CaseInsensitive) && ++atualizacoes == 2)
            throw ErroBanco(u"falha no meio dos tipos de operação"_s);
    });
    dlg->limpar();
    EXPECT_THROW(t.BTAPLICAR_Click(), ProgramaEncerrado);
    definirGanchoComando({});
    EXPECT_EQ(atualizacoes, 2);
    EXPECT_EQ(LOCAL_ERRO, u"S102018"_s);
    EXPECT_EQ(ROTINA_ERRO, u"GRAVAR_FINZTR_OPFI"_s);
    EXPECT_DOUBLE_EQ(coluna(p, "TAXAJR").toDouble(), 2);
    EXPECT_EQ(valor("SELECT SIT_REG FROM FINZTR_OPFI WHERE OPFI = 2").toString(), "E");
    EXPECT_EQ(contar("FINZTR_OPFI", "SIT_REG = 'E'"), ligados);
    EXPECT_EQ(contar("KORVANDE_ERRO", "COD_ERRO = 'S102018' AND ERRO = 'GRAVAR_FINZTR_OPFI'"), 1)
        << dlg->textos().join(u'|').toStdString();
    descarregarTelas();
}

}  // namespace

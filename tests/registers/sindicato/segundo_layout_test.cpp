// The steps the five members of the second layout share (public service
// provider, trade union, estate agent, insurer, bank), as one table over the
// five on both engines: the postal code handed back by the postal-code
// screen, include, duplicate refused, search by trade name, by "FONE" (the
// record's TELEFONE) and by code, alter with a contact, a phone and a
// channel attached and listed, delete.
#include "../common/apoio_teste.h"
#include "../common/listas_teste.h"
#include "address/receptor_cep.h"
#include "core/entidades.h"
#include "ligar_membros.h"
#include "registers/banco/banco.h"
#include "registers/common/membro_juridico_teste.h"
#include "registers/agenteimobiliario/agenteimobiliario.h"
#include "registers/pspublico/pspublico.h"
#include "registers/seguradora/seguradora.h"
#include "registers/sindicato/sindicato.h"
#include "ui/registro_telas.h"

#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

void escolherItem(QComboBox *c, const QString &texto) {
    const int i = c->findText(texto);
    ASSERT_GE(i, 0) << texto.toStdString();
    c->setCurrentIndex(i);
    emit c->activated(i);
}

// An exempt company by the state-registration option pair.
void isento(TelaJuridica &t) {
    t.OPTISENTO->click();
    if (!t.CMBINDICADORIE->isHidden() && t.CMBINDICADORIE->isEnabled())
        escolherItem(t.CMBINDICADORIE, u"2-CONTRIBUINTE ISENTO DO ICMS"_s);
}

// One member: how the test opens and unloads its screen and fills what only
// it asks for (its species, state registration and own block).
struct Membro {
    const char *nome;
    MembroJuridico (*dados)();
    TelaJuridica &(*abrir)();
    void (*fechar)();
    void (*preencher)(TelaJuridica &);
};

const QList<Membro> &membros() {
    static const QList<Membro> m{
        {"ps publico", membroPsPublico, abrirTela<SIS_FRMCADASTRO_PSPUBLICO>, fecharTela<SIS_FRMCADASTRO_PSPUBLICO>,
         [](TelaJuridica &t) {
             escolherItem(t.CMBESPECIE, QStringLiteral("CONCESSIONARIA"));
             isento(t);
         }},
        {"sindicato", membroSindicato, abrirMembroJuridico<perfilSindicato>, fecharMembroJuridico<perfilSindicato>,
         [](TelaJuridica &t) {
             escolherItem(t.perfil().especieNoCadastro ? t.CMBCADASTRO : t.CMBESPECIE, QStringLiteral("SINDICATO PATRONAL"));
             isento(t);
         }},
        {"agente imobiliario", membroCorretor, abrirMembroJuridico<perfilCorretor>, fecharMembroJuridico<perfilCorretor>,
         [](TelaJuridica &t) {
             escolherItem(t.perfil().especieNoCadastro ? t.CMBCADASTRO : t.CMBESPECIE, QStringLiteral("IMOBILIARIA"));
             isento(t);
         }},
        {"seguradora", membroSeguradora, abrirTela<SIS_FRMCADASTRO_SEGURADORA>, fecharTela<SIS_FRMCADASTRO_SEGURADORA>,
         [](TelaJuridica &t) {
             escolherItem(t.CMBESPECIE, QStringLiteral("RESSEGURADORA"));
             escolherItem(t.CMBINDICADORIE, QStringLiteral("1-CONTRIBUINTE DO ICMS"));
             t.TXTIE->setText(QStringLiteral("110042490114"));
         }},
        {"banco", membroBanco, abrirTela<SIS_FRMCADASTRO_BANCO>, fecharTela<SIS_FRMCADASTRO_BANCO>,
         [](TelaJuridica &tj) {
             auto &t = static_cast<SIS_FRMCADASTRO_BANCO &>(tj);
             escolherItem(t.CMBESPECIE_RS, QStringLiteral("BANCO PRIVADO"));
             escolherItem(t.CMBTIPO_RS, QStringLiteral("BANCO MULTIPLO"));
             escolherItem(t.CMBBANCO, QStringLiteral("ITAU UNIBANCO"));
             t.TXTAGENCIA->setText(QStringLiteral("0910"));
             t.TXTDV_AGENCIA->setText(QStringLiteral("7"));
             t.TXTGERENTE->setText(QStringLiteral("MARIA"));
         }},
    };
    return m;
}

class SegundoLayout : public JuridicaTeste {
protected:
    void ligar() override { ligarMembros(); }
    void fecharTelas() override {
        for (const Membro &m : membros()) m.fechar();
    }
    using JuridicaTeste::texto;
    static QString texto(const Membro &m, qint32 pse) { return texto(m.dados(), pse); }
    // A new company with every value the checks ask for; `cepDevolvido`: a
    // postal code comes back from the postal-code screen after the one typed.
    // Its key (0: not saved).
    qint64 incluir(const Membro &m, TelaJuridica &t, const QString &nome, const QString &fantasia, const QString &cnpj,
                   const QString &fone, bool cepDevolvido = false) {
        const PerfilCadastro &p = t.perfil();
        escolherOperacao(t, texto(m, p.operacoes.incluir));
        EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
        m.preencher(t);
        t.TXTNOMECLIENTE->setText(nome);
        t.TXTFANTASIA->setText(fantasia);
        t.MSKCNPJ->setMaskText(cnpj);
        cep(t.endPrincipal, QStringLiteral("01310-100"));
        t.endPrincipal->TXTNUMERO->setText(QStringLiteral("500"));
        if (cepDevolvido && !p.cepDevolvido) {
            // A member the postal-code screen hands nothing back to: the code is typed.
            EXPECT_FALSE(pedidoCep(p.chamadorCep).has_value());
            cep(t.endPrincipal, QStringLiteral("01001-000"));
        } else if (cepDevolvido) {
            // What the postal-code screen's load button does for the member's request.
            const auto pedido = pedidoCep(p.chamadorCep);
            EXPECT_TRUE(pedido.has_value());
            if (!pedido) return 0;
            ReceptorCep *r = Receptores<ReceptorCep>::buscar(pedido->receptor);
            EXPECT_EQ(r, static_cast<ReceptorCep *>(&t));
            if (!r) return 0;
            // Another street of the same state (the state registration follows the state).
            entregarCep(*r, *pedido, QStringLiteral("9003"), QStringLiteral("01001-000"));
            EXPECT_EQ(t.endPrincipal->LBLIDcep, "9003");
            EXPECT_TRUE(t.endPrincipal->LBLENDERECO->text().contains(QStringLiteral("DIREITA")))
                << t.endPrincipal->LBLENDERECO->text().toStdString();
            t.endPrincipal->TXTNUMERO->setText(QStringLiteral("500"));
        }
        t.MSKTELEFONE->setMaskText(fone);
        t.TXTSITE->setText(QStringLiteral("WWW.EXEMPLO.COM"));
        return salvar(t);
    }
    // The keys the search lists under "OUTROS" for one criterion.
    QStringList pesquisar(TelaJuridica &t, const QString &operacao, const QString &criterio,
                          const std::function<void()> &digitar) {
        escolherOperacao(t, operacao);
        escolher(t.pesquisa->CMBOPCAO, QStringLiteral("OUTROS"));
        escolher(t.pesquisa->CMBSELPESQUISA, criterio);
        digitar();
        t.BTPESQUISAR_Click();
        QStringList chaves;
        for (int i = 1; i < t.GRIDDADOS->Rows(); ++i) chaves << t.GRIDDADOS->TextMatrix(i, 0);
        t.BTCancel->click();
        return chaves;
    }

    // The common steps for one member, on its own records.
    void passosComuns(const Membro &m);
    void conferir(const TelaJuridica &t, qint64 crs, std::initializer_list<ColunaEsperada> linha) {
        for (const ColunaEsperada &c : linha) EXPECT_EQ(coluna(t, c.coluna, crs).toString(), c.esperado.toString()) << c.coluna;
    }
};

void SegundoLayout::passosComuns(const Membro &m) {
    TelaJuridica &t = m.abrir();
    const PerfilCadastro &p = t.perfil();
    // The panel's entry opens the screen by its class name.
    EXPECT_TRUE(telaRegistrada(p.classeTela));
    EXPECT_EQ(t.windowTitle(), p.tituloDesenho);
    EXPECT_EQ(t.LBLFORMULARIO, p.nomeTela);

    // Include, with the postal code handed back by the postal-code screen.
    const qint64 crs = incluir(m, t, QStringLiteral("NORTE D'ALVA S.A"), QStringLiteral("NORTE"), CNPJ_A,
                               QStringLiteral("3333-4444"), true);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    conferir(t, crs,
             {{"IDtRS", p.idtRS}, {"IDcRS", 1}, {"RAZAO_SOCIAL", "NORTE D'ALVA S.A"}, {"FANTASIA", "NORTE"},
              // A bank's row keeps no class.
              {"CLASSE", p.classeGravada ? QVariant("J") : QVariant()}, {"CNPJ", CNPJ_A}, {"IDcep", 9003}, {"NUMERO", "500"},
              {"TELEFONE", "3333-4444"},
              {"SITE", "WWW.EXEMPLO.COM"}, {"SIT_REG", "E"}, {"CUS", 7}});

    // The same CNPJ again is refused, naming the record that has it; the
    // bank looks no CNPJ up.
    dlg->limpar();
    const qint64 outra =
        incluir(m, t, QStringLiteral("OUTRA"), QStringLiteral("OUTRA"), CNPJ_A, QStringLiteral("1111-2222"));
    if (p.documentoProcurado) {
        EXPECT_EQ(outra, 0);
        EXPECT_EQ(FLAG_CONSISTE, "VER");
        EXPECT_EQ(dlg->textos(), QStringList{entidade(p.idtRS)->mensagemDuplicado + QString::number(crs) +
                                             QStringLiteral("-NORTE D'ALVA S.A")});
    } else {
        EXPECT_GT(outra, crs);
        sql(QStringLiteral("DELETE FROM %1 WHERE CRS = ?").arg(p.tabela), {outra});
    }
    t.BTCancel->click();
    const qint64 sul = incluir(m, t, QStringLiteral("SUL S.A"), QStringLiteral("SUL"), CNPJ_B, QStringLiteral("5555-6666"));
    ASSERT_GT(sul, crs) << dlg->textos().join(QLatin1Char('|')).toStdString();

    // Search: "FONE" compares the phone the record keeps; "CODIGO" the key.
    const QString consultar = texto(m, p.operacoes.consultar);
    EXPECT_EQ(pesquisar(t, consultar, QStringLiteral("FONE"),
                        [&] { t.pesquisa->MSKFONE_PESQUISA->setMaskText(QStringLiteral("5555-6666")); }),
              QStringList{QString::number(sul)});
    EXPECT_EQ(pesquisar(t, consultar, QStringLiteral("FONE"),
                        [&] { t.pesquisa->MSKFONE_PESQUISA->setMaskText(QStringLiteral("3333-4444")); }),
              QStringList{QString::number(crs)});
    EXPECT_EQ(pesquisar(t, consultar, QStringLiteral("FONE"),
                        [&] { t.pesquisa->MSKFONE_PESQUISA->setMaskText(QStringLiteral("9999-0000")); }),
              QStringList{});
    // "CODIGO" the key, but on the trade union and the estate agent the key
    // of the postal code: every record at that code.
    const bool peloCep = QLatin1String(m.nome) == QLatin1String("sindicato") ||
                         QLatin1String(m.nome) == QLatin1String("agente imobiliario");
    const qint64 idCep = coluna(t, "IDcep", crs).toLongLong();
    QStringList noCep;
    for (QSqlQuery q = sql(QStringLiteral("SELECT CRS FROM %1 WHERE IDcep = ? AND SIT_REG = 'E'").arg(p.tabela), {idCep});
         q.next();)
        noCep << q.value(0).toString();
    noCep.sort();
    QStringList achados = pesquisar(t, consultar, QStringLiteral("CODIGO"), [&] {
        t.pesquisa->TXTOPCAO->setText(QString::number(peloCep ? idCep : crs));
    });
    achados.sort();
    EXPECT_EQ(achados, peloCep ? noCep : QStringList{QString::number(crs)});
    // By trade name, shown read-only with the address handed back.
    mostrar(t, consultar, QStringLiteral("NORTE"));
    EXPECT_EQ(t.LBLCRS, QString::number(crs));
    EXPECT_EQ(t.TXTNOMECLIENTE->text(), "NORTE D'ALVA S.A");
    EXPECT_TRUE(t.endPrincipal->LBLENDERECO->text().contains(QStringLiteral("DIREITA")));
    EXPECT_FALSE(t.FRACLIENTE->isEnabled());
    EXPECT_TRUE(t.BTALTERAR->isHidden());
    t.BTCancel->click();

    // Alter: a contact, a phone and a channel attached are listed at once.
    mostrar(t, texto(m, p.operacoes.reparar), QStringLiteral("NORTE"));
    t.BTALTERAR->click();
    ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
    anexarContato(t, crs, QStringLiteral("BRUNO"));
    if (!p.listasAposGravar.contatos) {
        EXPECT_EQ(t.listas->GRIDCONTATO->Rows(), 1);
        t.listas->CARREGAR_GRIDCONTATO();
    }
    ASSERT_EQ(t.listas->GRIDCONTATO->Rows(), 2);
    EXPECT_EQ(t.listas->GRIDCONTATO->TextMatrix(1, 1), "BRUNO");
    telefoneECanalPelasSubtelas(*dlg, t, QStringLiteral("55550001"), QStringLiteral("norte@exemplo.com"));
    EXPECT_EQ(contar("SIS_RS_IDFONE", QStringLiteral("CRS = %1 AND IDtRS = %2").arg(crs).arg(p.idtRS)), 1);
    t.TXTNOMECLIENTE->setText(QStringLiteral("NORTE II S.A"));
    t.BtSalvar->click();
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR") << dlg->textos().join(QLatin1Char('|')).toStdString();
    conferir(t, crs, {{"RAZAO_SOCIAL", "NORTE II S.A"}, {"IDtRS", p.idtRS}, {"CNPJ", CNPJ_A}, {"IDcep", 9003}});

    // Delete: the row is marked only and is no longer found.
    mostrar(t, texto(m, p.operacoes.reparar), QStringLiteral("NORTE"));
    excluirConfirmado(t, crs);
    EXPECT_EQ(pesquisar(t, consultar, QStringLiteral("FONE"),
                        [&] { t.pesquisa->MSKFONE_PESQUISA->setMaskText(QStringLiteral("3333-4444")); }),
              QStringList{});
    m.fechar();
}

TEST_P(SegundoLayout, PassosComunsDosCincoMembros) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        passosComuns(m);
        if (HasFatalFailure()) return;
    }
}

// What the register-kind combo shows once a record is displayed, member by
// member: the public service provider writes its species' name there too;
// the others show their own kind or species.
TEST_P(SegundoLayout, ComboDoCadastroAposAExibicao) {
    const struct {
        const char *membro, *cadastro;
    } casos[] = {{"ps publico", "CONCESSIONARIA"}, {"sindicato", "RAZAO"}, {"agente imobiliario", "RAZAO"},
                 {"seguradora", "RAZAO"}, {"banco", "BANCO MULTIPLO"}};
    int i = 0;
    for (const Membro &m : membros()) {
        ASSERT_STREQ(casos[i].membro, m.nome);
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        ASSERT_GT(incluir(m, t, QStringLiteral("NORTE S.A"), QStringLiteral("NORTE"), CNPJ_A, QStringLiteral("3333-4444")), 0)
            << dlg->textos().join(QLatin1Char('|')).toStdString();
        mostrar(t, texto(m, t.perfil().operacoes.consultar), QStringLiteral("NORTE"));
        EXPECT_EQ(t.CMBCADASTRO->currentText(), QString::fromUtf8(casos[i++].cadastro));
        m.fechar();
    }
}

// Which members show the city's and the country's codes beside their names
// once a postal code is found: the public service provider, the trade union,
// the estate agent and the insurer (the bank keeps them hidden).
TEST_P(SegundoLayout, CodigosDaCidadeEDoPaisAVista) {
    const QByteArrayList comCodigos{"ps publico", "sindicato", "agente imobiliario", "seguradora"};
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        escolherOperacao(t, texto(m, t.perfil().operacoes.incluir));
        ASSERT_EQ(t.LBLPROCESSO, "INCLUIR");
        cep(t.endPrincipal, QStringLiteral("01310-100"));
        EXPECT_EQ(bool(codigosDaCidadeEDoPaisAVista(*t.endPrincipal)), comCodigos.contains(m.nome));
        m.fechar();
    }
}

KORV_NOS_DOIS_MOTORES(SegundoLayout);

}  // namespace

// The authorised entity and the condominium driven offscreen on both
// engines: the steps they share as one table over the two members, then
// the authorised entity's own: the authorisation types with their
// principals. The condominium's own tests are in its folder.
#include "registers/razaoauto/razaoauto_condominio_teste.h"
#include "registers/common/operacao_numero_teste.h"
#include "support/ordem_tab.h"

#include <QAction>
#include <QMenu>
#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

// ---- The steps both members share ---------------------------------------

TEST_P(Autorizados, InclusaoDuplicadoPesquisaAlteracaoListasEExclusao) {
    struct Caso {
        const char *nome;
        std::function<TelaEntidade &()> abrir;
        std::function<qint64(TelaEntidade &, const QString &, const QString &)> incluir;
        QString consultar, manter, duplicado;
        std::function<void(TelaEntidade &)> alterar;  // a change of the member's own
        std::function<void(qint64)> conferirAlteracao;
    };
    const QList<Caso> casos{
        {"razao autorizada", []() -> TelaEntidade & { return abrir<SIS_FRMCADASTRO_RAZAOAUTO>(); },
         [this](TelaEntidade &t, const QString &n, const QString &c) {
             return incluirAutorizado(static_cast<SIS_FRMCADASTRO_RAZAOAUTO &>(t), n, c);
         },
         u"CRS14-CONSULTAR RAZAO AUTORIZADO"_s, u"ERS14-MANUTENÇÃO RAZAO AUTORIZADO"_s,
         u"ESTE CLIENTE AUTORIZADO JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS "_s,
         // The alteration keeps the stored site, whatever the box holds; the type and the link stay.
         [](TelaEntidade &t) { static_cast<SIS_FRMCADASTRO_RAZAOAUTO &>(t).TXTSITE->setText(QStringLiteral("WWW.NOVO.COM")); },
         [this](qint64 crs) {
             EXPECT_EQ(valor(u"SELECT SITE FROM SIS_RS_RAZAOAUTO WHERE CRS = ?"_s, {crs}).toString(), "WWW.ALFA.COM");
             EXPECT_EQ(valor(u"SELECT cTauto FROM SIS_RS_RAZAOAUTO WHERE CRS = ?"_s, {crs}).toInt(), 2);
             EXPECT_EQ(contar(u"SIS_RS_RAZAOAUTO_RELRAZAO"_s, u"CRS = ?"_s, {crs}), 1);
         }},
        {"condominio", []() -> TelaEntidade & { return abrir<SIS_FRMCADASTRO_CONDOMINIO>(); },
         [this](TelaEntidade &t, const QString &n, const QString &c) {
             return incluirCondominio(static_cast<SIS_FRMCADASTRO_CONDOMINIO &>(t), n, c, QStringLiteral("3333-4444"));
         },
         u"CRS09-CONSULTAR CONDOMINIO"_s, u"ERS09-MANUTENÇÃO CONDOMINIO"_s,
         u"ESTE CONDOMINIO JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS "_s,
         // The alteration writes the type chosen last and the floors.
         [](TelaEntidade &t) {
             auto &c = static_cast<SIS_FRMCADASTRO_CONDOMINIO &>(t);
             escolher(c.CMBTIPOCONDOMINIO, QStringLiteral("COMERCIAL"));
             c.TXTANDARES->setText(QStringLiteral("15"));
         },
         [this](qint64 crs) {
             EXPECT_EQ(valor(u"SELECT cRSCOND FROM SIS_RS_CONDOMINIO WHERE CRS = ?"_s, {crs}).toInt(), 2);
             EXPECT_EQ(valor(u"SELECT ANDARES FROM SIS_RS_CONDOMINIO WHERE CRS = ?"_s, {crs}).toString(), "15");
             EXPECT_EQ(valor(u"SELECT IDtRS FROM SIS_RS_CONDOMINIO WHERE CRS = ?"_s, {crs}).toInt(), 15);
         }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TelaEntidade &t = c.abrir();
        const PerfilCadastro &p = t.perfil();
        EXPECT_EQ(t.windowTitle(), p.tituloDesenho);
        EXPECT_EQ(t.CMBSEL->count(), 3);
        EXPECT_EQ(t.LBLAJUDA->text(), p.textos.ajudaIniciar);
        // The postal-code screen hands its code back to the authorised
        // entity's main address; the condominium's request name it does not serve.
        const auto pedido = pedidoCep(p.chamadorCep);
        ASSERT_EQ(pedido.has_value(), QLatin1String(c.nome) != "condominio");
        if (pedido) EXPECT_EQ(Receptores<ReceptorCep>::buscar(pedido->receptor), static_cast<ReceptorCep *>(&t));
        const qint64 norte = c.incluir(t, QStringLiteral("NORTE D'ALVA LTDA"), CNPJ_A);
        ASSERT_GT(norte, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
        EXPECT_EQ(coluna(t, "IDtRS", norte).toInt(), p.idtRS);
        EXPECT_EQ(coluna(t, "IDcRS", norte).toInt(), 1);
        // The condominium's row keeps no class.
        EXPECT_EQ(coluna(t, "CLASSE", norte).toString(), QLatin1String(c.nome) == "condominio" ? "" : "J");
        EXPECT_EQ(coluna(t, "CNPJ", norte).toString(), CNPJ_A);
        EXPECT_EQ(coluna(t, "IE", norte).toString(), "ISENTO");
        EXPECT_EQ(coluna(t, "IDcep", norte).toInt(), 9001);
        EXPECT_EQ(coluna(t, "SIT_REG", norte).toString(), "E");
        EXPECT_EQ(coluna(t, "CUS", norte).toInt(), 7);

        // The same CNPJ again is refused, naming the record that has it.
        dlg->limpar();
        EXPECT_EQ(c.incluir(t, QStringLiteral("OUTRA"), CNPJ_A), 0);
        EXPECT_EQ(dlg->textos(), QStringList{c.duplicado + QString::number(norte) + QStringLiteral("-NORTE D'ALVA LTDA")});
        t.BTCancel->click();
        const qint64 sul = c.incluir(t, QStringLiteral("SUL LTDA"), CNPJ_B);
        ASSERT_GT(sul, norte);

        // The search by code and by trade name: the active rows only.
        sql(QStringLiteral("INSERT INTO %1 (IDtRS, RAZAO_SOCIAL, FANTASIA, SIT_REG) VALUES (?, 'NORTE VELHO', 'NORTE D', 'X')")
                .arg(p.tabela),
            {p.idtRS});
        escolherOperacao(t, c.consultar);
        escolher(t.pesquisa->CMBOPCAO, QStringLiteral("OUTROS"));
        escolher(t.pesquisa->CMBSELPESQUISA, QStringLiteral("CODIGO"));
        t.pesquisa->TXTOPCAO->setText(QString::number(sul));
        t.BTPESQUISAR_Click();
        ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 0), QString::number(sul));
        t.BTCancel->click();

        // Consulted: shown read-only with its lists, no alter or delete.
        sql("INSERT INTO SIS_RS_IDFONE (IDtRS, CRS, cIDFONE, DDD, FONE, SIT_REG) VALUES (?, ?, 1, '11', '5555-0001', 'E')",
            {p.idtRS, norte});
        sql("INSERT INTO SIS_RS_CONTATO (NOME_CONTATO, CRS, IDtRS, SIT_REG) VALUES ('ANA', ?, ?, 'E')", {norte, p.idtRS});
        sql("INSERT INTO SIS_RS_CONTATO (NOME_CONTATO, CRS, IDtRS, SIT_REG) VALUES ('OUTRO', ?, 1, 'E')", {norte});
        mostrar(t, c.consultar, QStringLiteral("NORTE D'AL"));
        EXPECT_EQ(t.LBLCRS, QString::number(norte));
        EXPECT_EQ(t.TXTNOMECLIENTE->text(), "NORTE D'ALVA LTDA");
        EXPECT_EQ(t.TXTREFERENCIALOCALEND->text(), "AO LADO DA PRACA");
        EXPECT_FALSE(t.FRACLIENTE->isEnabled());
        EXPECT_TRUE(t.BTALTERAR->isHidden());
        ASSERT_EQ(t.listas->GRIDFONE->Rows(), 2);
        ASSERT_EQ(t.listas->GRIDCONTATO->Rows(), 2);
        EXPECT_EQ(t.listas->GRIDCONTATO->TextMatrix(1, 1), "ANA");
        t.BTCancel->click();

        // Maintenance: refused without a trade name, then altered.
        mostrar(t, c.manter, QStringLiteral("NORTE D'AL"));
        EXPECT_FALSE(t.BTALTERAR->isHidden());
        EXPECT_FALSE(t.BtExcluir->isHidden());
        t.BTALTERAR->click();
        ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
        // The display only marks the exempt option: the IE box is not locked by it.
        EXPECT_TRUE(t.OPTISENTO->isChecked());
        EXPECT_EQ(t.TXTIE->text(), "ISENTO");
        EXPECT_TRUE(t.TXTIE->isEnabled());
        t.TXTFANTASIA->clear();
        dlg->limpar();
        t.BtSalvar->click();
        EXPECT_EQ(dlg->textos(), QStringList{u"É Obrigatório Informar o Nome do FANTASIA !"_s});
        t.TXTFANTASIA->setText(QStringLiteral("NORTE D'AL"));
        // A contact attached from the alteration, and a phone and a channel
        // saved by their sub-screens, list at once through the call-backs.
        anexarContato(t, norte, QStringLiteral("BRUNO"));
        EXPECT_EQ(t.listas->GRIDCONTATO->Rows(), 3);
        telefoneECanalPelasSubtelas(*dlg, t, QStringLiteral("55550002"), QStringLiteral("norte@alva.com"));
        EXPECT_EQ(contar("SIS_RS_IDFONE", QStringLiteral("CRS = %1 AND IDtRS = %2").arg(norte).arg(p.idtRS)), 2);
        c.alterar(t);
        dlg->limpar();
        t.BtSalvar->click();
        EXPECT_TRUE(dlg->textos().isEmpty());
        EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
        c.conferirAlteracao(norte);

        // A No to the delete question leaves the mode word the question set,
        // with the buttons of the record shown; a save there does nothing. Yes marks the row.
        mostrar(t, c.manter, QStringLiteral("NORTE D'AL"));
        excluirRecusado(t, norte, "EXCLUIR");
        EXPECT_FALSE(t.BtExcluir->isHidden());
        EXPECT_FALSE(t.BTALTERAR->isHidden());
        dlg->limpar();
        t.BtSalvar->click();
        EXPECT_TRUE(dlg->textos().isEmpty());
        EXPECT_EQ(t.LBLPROCESSO, "EXCLUIR");
        excluirConfirmado(t, norte);
        c.abrir().close();
    }
}

// The panel's entries "CADASTRO RAZAO AUTORIZADO" (MNU_RAZAO_RAZAOAUTO) and
// "CADASTRO CONDOMINIO" (MNU_RAZAO_CONDOMINIO) open the members' screens.
TEST_P(Autorizados, EntradasDoPainelAbremAsTelas) {
    conferirEntradaDoPainel<SIS_FRMCADASTRO_RAZAOAUTO>(*dlg, "SIS_FRMCADASTRO_RAZAOAUTO");
    conferirEntradaDoPainel<SIS_FRMCADASTRO_CONDOMINIO>(*dlg, "SIS_FRMCADASTRO_CONDOMINIO");
}

// Each member's load writes its own spelling of "not ready" into the panel's
// flag: the authorised entity "NÃO", the condominium "NAO".
TEST_P(Autorizados, CargaEscreveOSinalDePronta) {
    TELA_PRONTA = QStringLiteral("SIM");
    abrir<SIS_FRMCADASTRO_RAZAOAUTO>();
    EXPECT_EQ(TELA_PRONTA, u"NÃO"_s);
    TELA_PRONTA = QStringLiteral("SIM");
    abrir<SIS_FRMCADASTRO_CONDOMINIO>();
    EXPECT_EQ(TELA_PRONTA, "NAO");
}

// ---- The authorised entity ------------------------------------------------

// Each authorisation type code: the class it allows, the principal's kinds,
// and the link row the include writes.
TEST_P(Autorizados, CadaTipoDeAutorizacaoComOSeuPrincipal) {
    struct Caso {
        const char *tipo;
        int codigo;
        const char *classe, *documento, *tipoRazao, *principal;
        const char *tabelaPrincipal;
        int idtPrincipal;
    };
    const Caso casos[] = {
        {"AUTORIZADO A COMPRAR", 1, "PESSOA FISICA", "111.444.777-35", "CLIENTE", "CLIENTE ALFA", "SIS_RS_CLIENTE", 1},
        {"AUTORIZADO A RETIRAR", 2, "PESSOA JURIDICA", "11.222.333/0001-81", "FORNECEDOR", "FORNECEDOR BETA",
         "SIS_RS_FORNECEDOR", 4},
        {"TRANSPORTADOR AUTORIZADO", 3, "PESSOA JURIDICA", "11.444.777/0001-61", "TRANSPORTADORA", "TRANSPORTES GAMA",
         "SIS_RS_TRANSPORTADORA", 6},
    };
    auto &t = abrir<SIS_FRMCADASTRO_RAZAOAUTO>();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tipo);
        escolherOperacao(t, u"IRS14-CADASTRAR RAZAO AUTORIZADO"_s);
        EXPECT_TRUE(t.FRASELRAZAO->isHidden());
        escolher(t.CMBCADASTRO, QString::fromUtf8(c.tipo));
        EXPECT_EQ(t.LBLcTauto(), QString::number(c.codigo));
        EXPECT_TRUE(t.CMBINDICADORIE->isHidden());
        EXPECT_FALSE(t.FRASELRAZAO->isHidden());
        QStringList kinds;
        for (int i = 0; i < t.CMBTIPORAZAO->count(); ++i) kinds << t.CMBTIPORAZAO->itemText(i);
        if (c.codigo == 3) {
            // The class and the kind are fixed; the carriers are listed at once.
            EXPECT_EQ(kinds, QStringList{"TRANSPORTADORA"});
            EXPECT_FALSE(t.CMBTIPORAZAO->isEnabled());
            EXPECT_EQ(t.CMBCLASSE->currentText(), "PESSOA JURIDICA");
            EXPECT_FALSE(t.CMBCLASSE->isEnabled());
            EXPECT_FALSE(t.MSKCNPJ->isHidden());
            EXPECT_EQ(t.CMBRAZAOSOCIAL->count(), 2);
        } else {
            EXPECT_EQ(kinds, (QStringList{"CLIENTE", "FORNECEDOR"}));
            EXPECT_TRUE(t.CMBCLASSE->isEnabled());
            EXPECT_EQ(t.CMBCLASSE->count(), 2);
            escolher(t.CMBCLASSE, QString::fromUtf8(c.classe));
            escolher(t.CMBTIPORAZAO, QString::fromUtf8(c.tipoRazao));
            // A deleted client is not offered.
            EXPECT_EQ(t.CMBRAZAOSOCIAL->findText(QStringLiteral("CLIENTE APAGADO")), -1);
        }
        escolher(t.CMBRAZAOSOCIAL, QString::fromUtf8(c.principal));
        t.BTCONFIRMAR_RS->click();
        EXPECT_FALSE(t.FRACLIENTEPRINCIPAL->isHidden());
        EXPECT_TRUE(t.FRASELRAZAO->isHidden());
        EXPECT_EQ(t.LBLCRSPRIV->text(), QString::number(chave(c.tabelaPrincipal, c.principal)));
        const bool pessoa = QLatin1String(c.classe) == QLatin1String("PESSOA FISICA");
        t.TXTNOMECLIENTE->setText(QStringLiteral("AUTORIZADO ") + QString::number(c.codigo));
        t.TXTFANTASIA->setText(QStringLiteral("AUTO ") + QString::number(c.codigo));
        if (pessoa) {
            t.MSKCPF->setMaskText(QString::fromLatin1(c.documento));
            t.TXTRG->setText(QStringLiteral("123456"));
        } else {
            t.MSKCNPJ->setMaskText(QString::fromLatin1(c.documento));
            t.OPTIE->click();
            t.TXTIE->setText(QStringLiteral("110042490114"));
        }
        enderecoEContato(t, QStringLiteral("2222-000") + QString::number(c.codigo));
        t.TXTSITE->setText(QStringLiteral("WWW.AUTO.COM"));
        const qint64 crs = salvar(t);
        ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
        const qint64 pri = chave(c.tabelaPrincipal, c.principal);
        EXPECT_EQ(coluna(t, "cTauto", crs).toInt(), c.codigo);
        EXPECT_EQ(coluna(t, "CLASSE", crs).toString(), pessoa ? "F" : "J");
        EXPECT_EQ(coluna(t, "CPF", crs).isNull(), !pessoa);
        EXPECT_EQ(coluna(t, "CNPJ", crs).isNull(), pessoa);
        EXPECT_EQ(coluna(t, "IE", crs).toString(), pessoa ? QString() : QStringLiteral("110042490114"));
        // The option pair keeps no IE indicator.
        EXPECT_TRUE(coluna(t, "indIEDest", crs).isNull());
        EXPECT_EQ(coluna(t, "SITE", crs).toString(), "WWW.AUTO.COM");
        EXPECT_EQ(coluna(t, "REFERENCIA_RAZAOAUTO", crs).toString(), "AO LADO DA PRACA");
        EXPECT_TRUE(coluna(t, "LOCAL_REFERENCIA", crs).isNull());
        ASSERT_EQ(contar(u"SIS_RS_RAZAOAUTO_RELRAZAO"_s, u"CRS = ?"_s, {crs}), 1);
        EXPECT_EQ(valor(u"SELECT IDtRS_PRI FROM SIS_RS_RAZAOAUTO_RELRAZAO WHERE CRS = ?"_s, {crs}).toInt(), c.idtPrincipal);
        EXPECT_EQ(valor(u"SELECT CRS_PRI FROM SIS_RS_RAZAOAUTO_RELRAZAO WHERE CRS = ?"_s, {crs}).toLongLong(), pri);
        EXPECT_EQ(valor(u"SELECT SIT_REG FROM SIS_RS_RAZAOAUTO_RELRAZAO WHERE CRS = ?"_s, {crs}).toString(), "E");

        // Shown again: its type, documents and principal.
        mostrar(t, u"CRS14-CONSULTAR RAZAO AUTORIZADO"_s, QStringLiteral("AUTO ") + QString::number(c.codigo));
        EXPECT_EQ(t.CMBCADASTRO->currentText(), QString::fromUtf8(c.tipo));
        EXPECT_EQ(t.LBLcTauto(), QString::number(c.codigo));
        EXPECT_EQ(t.CMBCLASSE->currentText(), QString::fromUtf8(c.classe));
        EXPECT_EQ(pessoa ? t.MSKCPF->Text() : t.MSKCNPJ->Text(), QString::fromLatin1(c.documento));
        EXPECT_FALSE(t.FRACLIENTEPRINCIPAL->isHidden());
        EXPECT_EQ(t.LBLRAZAOPRINCIPALV->text(), QString::fromUtf8(c.principal));
        EXPECT_EQ(t.LBLIDtRSPRI, QString::number(c.idtPrincipal));
        EXPECT_EQ(t.TXTSITE->text(), "WWW.AUTO.COM");
        t.BTCancel->click();
    }
    // A person's CPF already kept is refused, naming the record that has it.
    escolherOperacao(t, u"IRS14-CADASTRAR RAZAO AUTORIZADO"_s);
    escolher(t.CMBCADASTRO, QStringLiteral("AUTORIZADO A COMPRAR"));
    escolher(t.CMBCLASSE, QStringLiteral("PESSOA FISICA"));
    t.TXTNOMECLIENTE->setText(QStringLiteral("OUTRO"));
    t.TXTFANTASIA->setText(QStringLiteral("OUTRO"));
    t.MSKCPF->setMaskText(CPF_A);
    t.TXTRG->setText(QStringLiteral("5"));
    enderecoEContato(t, QStringLiteral("2222-0009"));
    dlg->limpar();
    EXPECT_EQ(salvar(t), 0);
    EXPECT_EQ(dlg->textos(), QStringList{u"ESTE CLIENTE AUTORIZADO JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS "_s +
                                         QString::number(chave("SIS_RS_RAZAOAUTO", "AUTORIZADO 1")) +
                                         QStringLiteral("-AUTORIZADO 1")});
}

// The save inserts an authorised entity, with its principal's link row,
// only while the operation list shows the include's own option text, and
// updates the record shown under any other: an include the catalogue words
// otherwise stores nothing, and the include's text chosen during an
// alteration (under a process number the screen does not switch on, so the
// record stays on it) stores a new entity with its link, leaving the one
// shown as it was.
TEST_P(Autorizados, GravacaoEVinculoSoSobOTextoDaInclusao) {
    const QString incluir = u"IRS14-CADASTRAR RAZAO AUTORIZADO"_s;
    {
        auto &t0 = abrir<SIS_FRMCADASTRO_RAZAOAUTO>();
        ASSERT_GT(incluirAutorizado(t0, QStringLiteral("NORTE LTDA"), CNPJ_A), 0);
        fecharTelas();
    }
    const qint64 primeira = chave("SIS_RS_RAZAOAUTO", "NORTE LTDA");
    const QVariant prc = valor("SELECT PRC FROM korvande_doc_pse_processo WHERE PSE = 58");
    sql("UPDATE korvande_doc_pse_processo SET SEL = 'IRS14-NOVA RAZAO AUTORIZADA' WHERE PSE = 58");
    sql("INSERT INTO korvande_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES (9958, ?, ?, 'E')", {prc, incluir});
    auto &t = abrir<SIS_FRMCADASTRO_RAZAOAUTO>();
    // The include under another text: no entity and no link are stored.
    escolherOperacao(t, u"IRS14-NOVA RAZAO AUTORIZADA"_s);
    ASSERT_EQ(t.LBLPROCESSO, "INCLUIR");
    escolher(t.CMBCADASTRO, QStringLiteral("AUTORIZADO A RETIRAR"));
    escolher(t.CMBCLASSE, QStringLiteral("PESSOA JURIDICA"));
    escolher(t.CMBTIPORAZAO, QStringLiteral("FORNECEDOR"));
    escolher(t.CMBRAZAOSOCIAL, QStringLiteral("FORNECEDOR BETA"));
    t.BTCONFIRMAR_RS->click();
    EXPECT_EQ(salvarEmpresa(t, QStringLiteral("SUL LTDA"), QStringLiteral("SUL"), QStringLiteral("3333-5555")), 0);
    EXPECT_EQ(contar(u"SIS_RS_RAZAOAUTO"_s), 1);
    EXPECT_EQ(contar(u"SIS_RS_RAZAOAUTO_RELRAZAO"_s), 1);
    t.BTCancel->click();

    // The include's text picked while the first entity is altered.
    mostrar(t, u"ERS14-MANUTENÇÃO RAZAO AUTORIZADO"_s, QStringLiteral("NORTE LTDA"));
    t.BTALTERAR->click();
    ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
    escolherOperacao(t, incluir);
    ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
    ASSERT_EQ(t.LBLPSE, "9958");
    t.TXTNOMECLIENTE->setText(QStringLiteral("LESTE LTDA"));
    t.MSKCNPJ->setMaskText(CNPJ_C);
    dlg->limpar();
    const qint64 nova = salvar(t);
    ASSERT_GT(nova, primeira) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(coluna(t, "RAZAO_SOCIAL", nova).toString(), "LESTE LTDA");
    EXPECT_EQ(coluna(t, "RAZAO_SOCIAL", primeira).toString(), "NORTE LTDA");
    EXPECT_EQ(contar(u"SIS_RS_RAZAOAUTO_RELRAZAO"_s, u"CRS = ?"_s, {nova}), 1);
}

// The hidden print button runs the public print routine, which prints
// nothing on this screen (it never takes the modes that print): no dialog,
// no printer, the mode as it was.
TEST_P(Autorizados, ImpressaoNaoImprimeNada) {
    auto &t = abrir<SIS_FRMCADASTRO_RAZAOAUTO>();
    auto *imp = t.findChild<QPushButton *>(u"BtImp"_s);
    ASSERT_TRUE(imp);
    dlg->limpar();
    imp->click();
    t.IMPRESSAO();
    EXPECT_TRUE(dlg->registros.isEmpty());
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
}

// With every field empty the authorisation type is asked for first; under
// maintenance another principal picked changes no link.
TEST_P(Autorizados, AutorizadoChecagensEVinculoMantido) {
    auto &t = abrir<SIS_FRMCADASTRO_RAZAOAUTO>();
    escolherOperacao(t, u"IRS14-CADASTRAR RAZAO AUTORIZADO"_s);
    // A new record shows the session's date as its entry, change and last contact.
    for (QLabel *l : {t.LblDtCadastro, t.LblDtAtualizacao, t.LBLDTULTIMOCONTATO}) {
        EXPECT_EQ(l->text(), DATA_SISTEMA) << l->objectName().toStdString();
        EXPECT_FALSE(l->isHidden()) << l->objectName().toStdString();
    }
    dlg->limpar();
    t.BtSalvar->click();
    EXPECT_EQ(dlg->textos(), QStringList{u"É Obrigatório Informar o TIPO DE AUTORIZAÇÃO !"_s});
    EXPECT_EQ(FLAG_CONSISTE, "VER");
    EXPECT_EQ(t.focusWidget(), t.CMBCADASTRO);
    // A person needs its CPF and RG; an invalid CPF is refused without a message.
    // The class switch leaves a typed main contact as it stands.
    escolher(t.CMBCADASTRO, QStringLiteral("AUTORIZADO A COMPRAR"));
    t.TXTNOMECLIENTE->setText(QStringLiteral("JOAO"));
    t.TXTCONTATOPRINCIPAL->setText(QStringLiteral("MARIA"));
    escolher(t.CMBCLASSE, QStringLiteral("PESSOA FISICA"));
    EXPECT_EQ(t.TXTCONTATOPRINCIPAL->text(), "MARIA");
    t.TXTFANTASIA->setText(QStringLiteral("JOAO"));
    dlg->limpar();
    t.BtSalvar->click();
    EXPECT_EQ(dlg->textos(), QStringList{u"POR FAVOR INFORMAR O CPF"_s});
    t.MSKCPF->setMaskText(QStringLiteral("111.444.777-36"));
    dlg->limpar();
    t.BtSalvar->click();
    EXPECT_TRUE(dlg->textos().isEmpty());
    EXPECT_EQ(t.focusWidget(), t.MSKCPF);
    t.BTCancel->click();

    const qint64 crs = incluirAutorizado(t, QStringLiteral("RETIRA LTDA"), CNPJ_C);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    mostrar(t, u"ERS14-MANUTENÇÃO RAZAO AUTORIZADO"_s, QStringLiteral("RETIRA LTD"));
    EXPECT_EQ(t.LBLRAZAOPRINCIPALV->text(), "FORNECEDOR BETA");
    // The display ends in the class switch: a company's documents read as on include.
    EXPECT_EQ(t.LBLMCPFCNPJ->text(), "CNPJ:");
    EXPECT_EQ(t.LBLMRGIE->text(), "I.E:");
    t.BTALTERAR->click();
    escolher(t.CMBCADASTRO, QStringLiteral("AUTORIZADO A COMPRAR"));
    escolher(t.CMBCLASSE, QStringLiteral("PESSOA JURIDICA"));
    escolher(t.CMBTIPORAZAO, QStringLiteral("CLIENTE"));
    escolher(t.CMBRAZAOSOCIAL, QStringLiteral("CLIENTE ALFA"));
    t.BTCONFIRMAR_RS->click();
    dlg->limpar();
    t.BtSalvar->click();
    EXPECT_TRUE(dlg->textos().isEmpty());
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    EXPECT_EQ(valor(u"SELECT IDtRS_PRI FROM SIS_RS_RAZAOAUTO_RELRAZAO WHERE CRS = ?"_s, {crs}).toInt(), 4);
    EXPECT_EQ(valor(u"SELECT cTauto FROM SIS_RS_RAZAOAUTO WHERE CRS = ?"_s, {crs}).toInt(), 2);
    EXPECT_EQ(contar(u"SIS_RS_RAZAOAUTO_RELRAZAO"_s), 1);
}

// A head-office principal opens the branch selector, which is handed
// nothing and hands nothing back: whatever is confirmed there, the head
// office stays the principal, and the include links it.
TEST_P(Autorizados, MatrizDoPrincipalFicaComOSeletorSemVolta) {
    sql("INSERT INTO SIS_RS_CLIENTE (IDcRS, IDtRS, RAZAO_SOCIAL, CLASSE, SIT_REG) VALUES (3, 1, 'REDE MATRIZ', 'J', 'E')");
    const qint64 matriz = chave("SIS_RS_CLIENTE", "REDE MATRIZ");
    sql("UPDATE SIS_RS_CLIENTE SET CMZ = ? WHERE CRS = ?", {matriz, matriz});
    sql("INSERT INTO SIS_RS_CLIENTE (IDcRS, IDtRS, CMZ, RAZAO_SOCIAL, NOME_FILIAL, CLASSE, SIT_REG) "
        "VALUES (4, 1, ?, 'REDE MATRIZ', 'REDE LOJA SUL', 'J', 'E')",
        {matriz});
    auto &t = abrir<SIS_FRMCADASTRO_RAZAOAUTO>();
    escolherOperacao(t, u"IRS14-CADASTRAR RAZAO AUTORIZADO"_s);
    escolher(t.CMBCADASTRO, QStringLiteral("AUTORIZADO A COMPRAR"));
    escolher(t.CMBCLASSE, QStringLiteral("PESSOA FISICA"));
    escolher(t.CMBTIPORAZAO, QStringLiteral("CLIENTE"));
    bool aberto = false;
    int itens = -1;
    aoAbrir<SIS_SUBFRMFILIAL>(*dlg, "SIS_SUBFRMFILIAL", [&](SIS_SUBFRMFILIAL &s) {
        aberto = true;
        itens = s.CMBRAZAO->count();
        // A name typed and confirmed there changes nothing here.
        s.CMBRAZAO->setEditText(QStringLiteral("REDE LOJA SUL"));
        s.BtConfirma->click();
    });
    escolher(t.CMBRAZAOSOCIAL, QStringLiteral("REDE MATRIZ"));
    descarregarPendentes();
    EXPECT_TRUE(aberto);
    EXPECT_EQ(TELA_CHAMADORA, "RAZAO AUTORIZADA");
    EXPECT_EQ(MODO_TELA_SALVO, "INCLUIR");
    EXPECT_EQ(itens, 0);
    EXPECT_EQ(t.LBLCRSPRI, QString::number(matriz));
    EXPECT_EQ(t.LBLIDcRSPRI, "3");
    EXPECT_EQ(t.LBLRAZAOPRINCIPAL, "REDE MATRIZ");
    EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
    t.BTCONFIRMAR_RS->click();
    EXPECT_EQ(t.LBLRAZAOPRINCIPALV->text(), "REDE MATRIZ");
    t.TXTNOMECLIENTE->setText(QStringLiteral("MARIA"));
    t.TXTFANTASIA->setText(QStringLiteral("MARIA"));
    t.MSKCPF->setMaskText(CPF_B);
    t.TXTRG->setText(QStringLiteral("998877"));
    enderecoEContato(t, QStringLiteral("4444-5555"));
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(valor(u"SELECT CRS_PRI FROM SIS_RS_RAZAOAUTO_RELRAZAO WHERE CRS = ?"_s, {crs}).toLongLong(), matriz);
}

// A principal picked under one kind is dropped when another kind is chosen:
// the key of a client must not be kept as that of a supplier.
TEST_P(Autorizados, OutroTipoDeRazaoDescartaOPrincipalEscolhido) {
    auto &t = abrir<SIS_FRMCADASTRO_RAZAOAUTO>();
    escolherOperacao(t, u"IRS14-CADASTRAR RAZAO AUTORIZADO"_s);
    escolher(t.CMBCADASTRO, QStringLiteral("AUTORIZADO A RETIRAR"));
    escolher(t.CMBCLASSE, QStringLiteral("PESSOA JURIDICA"));
    escolher(t.CMBTIPORAZAO, QStringLiteral("CLIENTE"));
    escolher(t.CMBRAZAOSOCIAL, QStringLiteral("CLIENTE ALFA"));
    const qint64 alfa = chave("SIS_RS_CLIENTE", "CLIENTE ALFA");
    ASSERT_EQ(t.LBLCRSPRI, QString::number(alfa));
    escolher(t.CMBTIPORAZAO, QStringLiteral("FORNECEDOR"));
    t.BTCONFIRMAR_RS->click();
    EXPECT_EQ(t.LBLIDtRSPRI, "4");
    for (const QString &v : {t.LBLCRSPRI, t.LBLCODMATRIZPRI, t.LBLIDcRSPRI, t.LBLRAZAOPRINCIPAL, t.LBLCRSPRIV->text()})
        EXPECT_TRUE(v.isEmpty()) << v.toStdString();
    const qint64 crs = salvarEmpresa(t, QStringLiteral("RETIRA SEM PRINCIPAL"), QStringLiteral("RETIRA SP"),
                                     QStringLiteral("3333-4445"));
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_NE(valor(u"SELECT CRS_PRI FROM SIS_RS_RAZAOAUTO_RELRAZAO WHERE CRS = ?"_s, {crs}).toLongLong(), alfa);
}

// Of two principals of one name, the one picked in the list is the one
// linked: its key and head office, not those of the first row of that name.
TEST_P(Autorizados, PrincipalDeNomeRepetidoEscolhidoNaLista) {
    sql("INSERT INTO SIS_RS_CLIENTE (IDcRS, IDtRS, CMZ, RAZAO_SOCIAL, CLASSE, SIT_REG) VALUES (1, 1, 71, 'CLIENTE GEMEO', 'J', 'E')");
    sql("INSERT INTO SIS_RS_CLIENTE (IDcRS, IDtRS, CMZ, RAZAO_SOCIAL, CLASSE, SIT_REG) VALUES (1, 1, 72, 'CLIENTE GEMEO', 'J', 'E')");
    const qint64 segundo = valor(u"SELECT MAX(CRS) FROM SIS_RS_CLIENTE WHERE RAZAO_SOCIAL = 'CLIENTE GEMEO'"_s).toLongLong();
    auto &t = abrir<SIS_FRMCADASTRO_RAZAOAUTO>();
    escolherOperacao(t, u"IRS14-CADASTRAR RAZAO AUTORIZADO"_s);
    escolher(t.CMBCADASTRO, QStringLiteral("AUTORIZADO A RETIRAR"));
    escolher(t.CMBCLASSE, QStringLiteral("PESSOA JURIDICA"));
    escolher(t.CMBTIPORAZAO, QStringLiteral("CLIENTE"));
    const int primeiro = t.CMBRAZAOSOCIAL->findText(QStringLiteral("CLIENTE GEMEO"));
    ASSERT_GE(primeiro, 0);
    ASSERT_EQ(t.CMBRAZAOSOCIAL->itemText(primeiro + 1), "CLIENTE GEMEO");
    t.CMBRAZAOSOCIAL->setCurrentIndex(primeiro + 1);
    emit t.CMBRAZAOSOCIAL->activated(primeiro + 1);
    EXPECT_EQ(t.LBLCRSPRI, QString::number(segundo));
    EXPECT_EQ(t.LBLCODMATRIZPRI, "72");
    t.BTCONFIRMAR_RS->click();
    const qint64 crs = salvarEmpresa(t, QStringLiteral("RETIRA DO GEMEO"), QStringLiteral("GEMEO"),
                                     QStringLiteral("3333-4446"));
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(valor(u"SELECT CRS_PRI FROM SIS_RS_RAZAOAUTO_RELRAZAO WHERE CRS = ?"_s, {crs}).toLongLong(), segundo);
}

// The cancel beside the selection only closes it: the principal picked
// stays in the hidden labels and the include links it, confirmed or not.
TEST_P(Autorizados, PrincipalCanceladoAindaEhGravado) {
    auto &t = abrir<SIS_FRMCADASTRO_RAZAOAUTO>();
    escolherOperacao(t, u"IRS14-CADASTRAR RAZAO AUTORIZADO"_s);
    escolher(t.CMBCADASTRO, QStringLiteral("AUTORIZADO A RETIRAR"));
    escolher(t.CMBCLASSE, QStringLiteral("PESSOA JURIDICA"));
    escolher(t.CMBTIPORAZAO, QStringLiteral("FORNECEDOR"));
    escolher(t.CMBRAZAOSOCIAL, QStringLiteral("FORNECEDOR BETA"));
    const qint64 beta = chave("SIS_RS_FORNECEDOR", "FORNECEDOR BETA");
    ASSERT_EQ(t.LBLCRSPRI, QString::number(beta));
    t.BTCANCELAR_RS->click();
    EXPECT_TRUE(t.FRASELRAZAO->isHidden());
    EXPECT_TRUE(t.FRACLIENTEPRINCIPAL->isHidden());
    EXPECT_TRUE(t.FRACLIENTE->isEnabled());
    EXPECT_EQ(t.LBLCRSPRI, QString::number(beta));
    EXPECT_EQ(t.LBLRAZAOPRINCIPAL, u"FORNECEDOR BETA"_s);
    const qint64 crs = salvarEmpresa(t, QStringLiteral("RETIRA CANCELADA"), QStringLiteral("CANCELADA"),
                                     QStringLiteral("3333-4447"));
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(valor(u"SELECT CRS_PRI FROM SIS_RS_RAZAOAUTO_RELRAZAO WHERE CRS = ?"_s, {crs}).toLongLong(), beta);
    EXPECT_EQ(valor(u"SELECT IDtRS_PRI FROM SIS_RS_RAZAOAUTO_RELRAZAO WHERE CRS = ?"_s, {crs}).toInt(), 4);
}

// Confirmed, the selection closes and the focus takes the next stop of the
// tab order after the confirmation, as the hidden frame leaves it: the
// confirmation moves it nowhere of its own.
TEST_P(Autorizados, ConfirmacaoDoPrincipalNaoLevaOFoco) {
    auto &t = abrir<SIS_FRMCADASTRO_RAZAOAUTO>();
    escolherOperacao(t, u"IRS14-CADASTRAR RAZAO AUTORIZADO"_s);
    escolher(t.CMBCADASTRO, QStringLiteral("AUTORIZADO A RETIRAR"));
    escolher(t.CMBTIPORAZAO, QStringLiteral("FORNECEDOR"));
    escolher(t.CMBRAZAOSOCIAL, QStringLiteral("FORNECEDOR BETA"));
    t.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    t.BTCONFIRMAR_RS->setFocus();
    QWidget *proximo = t.BTCONFIRMAR_RS->nextInFocusChain();
    while (proximo != t.BTCONFIRMAR_RS &&
           (t.FRASELRAZAO->isAncestorOf(proximo) || !proximo->isVisible() || !proximo->isEnabled() ||
            !(proximo->focusPolicy() & Qt::TabFocus)))
        proximo = proximo->nextInFocusChain();
    t.BTCONFIRMAR_RS->click();
    EXPECT_TRUE(t.FRASELRAZAO->isHidden());
    EXPECT_FALSE(t.FRACLIENTEPRINCIPAL->isHidden());
    EXPECT_EQ(t.LBLRAZAOPRINCIPAL, u"FORNECEDOR BETA"_s);
    EXPECT_EQ(t.focusWidget(), proximo) << t.focusWidget()->objectName().toStdString() << " " << proximo->objectName().toStdString();
    // The type chosen again opens the selection; the principal confirmed stays in view.
    escolher(t.CMBCADASTRO, QStringLiteral("AUTORIZADO A COMPRAR"));
    EXPECT_FALSE(t.FRASELRAZAO->isHidden());
    EXPECT_FALSE(t.FRACLIENTEPRINCIPAL->isHidden());
}

// An include with no principal picked links none (type null, key 0), and
// the principal's key on the screen then reads "0".
TEST_P(Autorizados, InclusaoSemPrincipalMostraZero) {
    // Opened by another screen, the save leaves the screen as it stands.
    TELA_CHAMADORA = QStringLiteral("CADASTRO CLIENTE");
    auto &t = abrir<SIS_FRMCADASTRO_RAZAOAUTO>();
    escolherOperacao(t, u"IRS14-CADASTRAR RAZAO AUTORIZADO"_s);
    escolher(t.CMBCADASTRO, QStringLiteral("AUTORIZADO A RETIRAR"));
    escolher(t.CMBCLASSE, QStringLiteral("PESSOA JURIDICA"));
    ASSERT_TRUE(t.LBLCRSPRI.isEmpty());
    const qint64 crs = salvarEmpresa(t, QStringLiteral("RETIRA SEM PRINCIPAL"), QStringLiteral("SEM"),
                                     QStringLiteral("3333-4448"));
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(valor(u"SELECT CRS_PRI FROM SIS_RS_RAZAOAUTO_RELRAZAO WHERE CRS = ?"_s, {crs}).toLongLong(), 0);
    EXPECT_TRUE(valor(u"SELECT IDtRS_PRI FROM SIS_RS_RAZAOAUTO_RELRAZAO WHERE CRS = ?"_s, {crs}).isNull());
    EXPECT_EQ(t.LBLCRSPRI, u"0"_s);
    EXPECT_EQ(t.LBLCRSPRIV->text(), u"0"_s);
}

// Opened by another screen, a save leaves the screen as it stands (mode,
// fields and the new key) for that screen to read; from the panel it starts again.
TEST_P(Autorizados, SalvarAbertaPorOutraTelaMantemATela) {
    TELA_CHAMADORA = QStringLiteral("CADASTRO CLIENTE");
    auto &t = abrir<SIS_FRMCADASTRO_RAZAOAUTO>();
    const qint64 crs = incluirAutorizado(t, QStringLiteral("AUTORIZADA ALFA"), CNPJ_A);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
    EXPECT_EQ(t.LBLCRS, QString::number(crs));
    EXPECT_EQ(t.TXTNOMECLIENTE->text(), "AUTORIZADA ALFA");
    EXPECT_EQ(t.MSKCNPJ->Text(), CNPJ_A);
    // A second press finds the document already saved: nothing is written twice.
    dlg->limpar();
    EXPECT_EQ(salvar(t), 0);
    ASSERT_EQ(dlg->textos().size(), 1);
    EXPECT_TRUE(dlg->textos().at(0).startsWith(u"ESTE CLIENTE AUTORIZADO JA POSSUI CADASTRO"_s)) << dlg->textos().at(0).toStdString();
    EXPECT_EQ(contar(QStringLiteral("SIS_RS_RAZAOAUTO")), 1);
    // An alteration saved stays on screen as well.
    t.BTCancel->click();
    selecionar(t, u"ERS14-MANUTENÇÃO RAZAO AUTORIZADO"_s, QStringLiteral("AUTORIZADA"));
    t.BTALTERAR->click();
    ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
    t.TXTNOMECLIENTE->setText(QStringLiteral("AUTORIZADA BETA"));
    dlg->limpar();
    t.BtSalvar->click();
    EXPECT_EQ(dlg->textos(), QStringList());
    EXPECT_EQ(chave("SIS_RS_RAZAOAUTO", "AUTORIZADA BETA"), crs);
    EXPECT_EQ(t.LBLPROCESSO, "ALTERAR");
    EXPECT_EQ(t.TXTNOMECLIENTE->text(), "AUTORIZADA BETA");
    EXPECT_EQ(t.LBLCRS, QString::number(crs));

    // Opened from the panel, the save starts the screen again.
    fecharTela<SIS_FRMCADASTRO_RAZAOAUTO>();
    descarregarPendentes();
    TELA_CHAMADORA = QStringLiteral("RAZAO AUTORIZADA");
    auto &u = abrir<SIS_FRMCADASTRO_RAZAOAUTO>();
    ASSERT_GT(incluirAutorizado(u, QStringLiteral("AUTORIZADA GAMA"), CNPJ_B), 0);
    EXPECT_EQ(u.LBLPROCESSO, "INICIAR");
    EXPECT_TRUE(u.TXTNOMECLIENTE->text().isEmpty());
}

// The include stamps its time and user only: no date, no status.
TEST_P(Autorizados, CarimbosDaGravacao) {
    for (const PerfilCadastro *p : {&perfilRazaoAuto(), &perfilCondominio()})
        conferirCarimbos(*p, registroEmpresa(*p, QStringLiteral("EMPRESA ALFA"), CNPJ_A),
                         {p->nomeTela.toUtf8().constData(), false, false, false, false, false, false});
}

// The include writes the member's own columns only: no head-office key for
// either member, and no class for the condominium, whose row keeps none.
TEST_P(Autorizados, InclusaoEscreveSoAsSuasColunas) {
    auto &a = abrir<SIS_FRMCADASTRO_RAZAOAUTO>();
    const qint64 autorizado = incluirAutorizado(a, QStringLiteral("EMPRESA ALFA"), CNPJ_A);
    ASSERT_GT(autorizado, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(coluna(a, "CMZ", autorizado).isNull());
    EXPECT_EQ(coluna(a, "CLASSE", autorizado).toString(), "J");
    auto &c = abrir<SIS_FRMCADASTRO_CONDOMINIO>();
    const qint64 condominio = incluirCondominio(c, QStringLiteral("CONDOMINIO ALFA"), CNPJ_B, QStringLiteral("3333-5555"));
    ASSERT_GT(condominio, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(coluna(c, "CMZ", condominio).isNull());
    EXPECT_TRUE(coluna(c, "CLASSE", condominio).isNull());
    // Shown again, it is the company it always is.
    selecionar(c, u"ERS09-MANUTENÇÃO CONDOMINIO"_s, QStringLiteral("CONDOMINIO ALFA"));
    EXPECT_EQ(c.MSKCNPJ->Text(), CNPJ_B);
    EXPECT_FALSE(c.MSKCNPJ->isHidden());
}

// The pop-up menu, the contact pages' captions, the channels list and the
// help button's location code of each member.
// Both end the channels list in an untitled, empty column; the condominium
// has no menu.
TEST_P(Autorizados, MenuLegendasEAjuda) {
    const QList<AparenciaMembro> casos{
        {"razao autorizada", [] () -> TelaEntidade & { return abrir<SIS_FRMCADASTRO_RAZAOAUTO>(); },
         fecharTela<SIS_FRMCADASTRO_RAZAOAUTO>, {QStringLiteral("CADASTRO CEP"), QStringLiteral("CADASTRO CONTATO")},
         QStringLiteral("Contatos"), abasMistas(), 5, "S-0189-00100"},
        {"condominio", [] () -> TelaEntidade & { return abrir<SIS_FRMCADASTRO_CONDOMINIO>(); },
         fecharTela<SIS_FRMCADASTRO_CONDOMINIO>, {}, QStringLiteral("Contatos"), abasMaiusculas(), 5, "S186007"},
    };
    for (const AparenciaMembro &c : casos) conferirAparencia(c);
}

// A street's postal code found with Enter leads the authorised entity to
// the house number under the include, a number already typed or not; under
// the alteration the focus stays in the postal-code box, as it does on the
// condominium under the include, whose display takes no focus step.
TEST_P(Autorizados, FocoAposOCep) {
    auto &t = abrir<SIS_FRMCADASTRO_RAZAOAUTO>();
    ASSERT_GT(incluirAutorizado(t, QStringLiteral("FOCO LTDA"), CNPJ_A), 0);
    escolherOperacao(t, u"IRS14-CADASTRAR RAZAO AUTORIZADO"_s);
    ASSERT_EQ(t.LBLPROCESSO, "INCLUIR");
    EXPECT_EQ(focoAposCepComEnter(t, QStringLiteral("12")), t.endPrincipal->TXTNUMERO);
    t.BTCancel->click();
    mostrar(t, u"ERS14-MANUTENÇÃO RAZAO AUTORIZADO"_s, QStringLiteral("FOCO"));
    t.BTALTERAR->click();
    ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
    EXPECT_EQ(focoAposCepComEnter(t, QString()), t.endPrincipal->MSKCEP);
    EXPECT_EQ(focoAposCepComEnter(t, QStringLiteral("12")), t.endPrincipal->MSKCEP);
    // There the number only comes first in the tab order.
    EXPECT_TRUE(primeiroNaOrdemDaJanela(t.endPrincipal->TXTNUMERO));
    t.BTCancel->click();
    auto &c = abrir<SIS_FRMCADASTRO_CONDOMINIO>();
    escolherOperacao(c, u"IRS09-CADASTRAR CONDOMINIO"_s);
    ASSERT_EQ(c.LBLPROCESSO, "INCLUIR");
    EXPECT_EQ(focoAposCepComEnter(c, QString()), c.endPrincipal->MSKCEP);
}

KORV_NOS_DOIS_MOTORES(Autorizados);

// A failed routine reports each member's own location code: "S-0189-" and
// five digits for the authorised entity, "S186" and three for the condominium.
class AutorizadosConexaoCaida : public Autorizados {};

TEST_P(AutorizadosConexaoCaida, CodigoDeCadaMembroNoRelatorioDeErro) {
    const QList<std::tuple<std::function<TelaEntidade &()>, QString, QString>> casos{
        {[]() -> TelaEntidade & { return abrir<SIS_FRMCADASTRO_RAZAOAUTO>(); }, u"IRS14-CADASTRAR RAZAO AUTORIZADO"_s,
         QStringLiteral("S-0189-00030")},
        {[]() -> TelaEntidade & { return abrir<SIS_FRMCADASTRO_CONDOMINIO>(); }, u"IRS09-CADASTRAR CONDOMINIO"_s,
         QStringLiteral("S186024")},
    };
    for (const auto &[abrirTela, incluir, codigo] : casos) {
        SCOPED_TRACE(codigo.toStdString());
        TelaEntidade &t = abrirTela();
        escolherOperacao(t, incluir);
        const QByteArray ini = derrubarBancoPrincipal();
        dlg->limpar();
        EXPECT_THROW(escolher(t.endPrincipal->CMBCOMPLEMENTO, "APTO"), ProgramaEncerrado);
        ASSERT_EQ(dlg->textos().size(), 2);
        EXPECT_TRUE(dlg->textos()[0].contains(QStringLiteral(" CODIGO ") + codigo + QStringLiteral(" -CMBCOMPLEMENTO_Click#")))
            << dlg->textos()[0].toStdString();
        religarBancoPrincipal(ini);
        fecharTelas();
    }
}

// Closing the file database stands for the dropped connection.
INSTANTIATE_TEST_SUITE_P(Motores, AutorizadosConexaoCaida, ::testing::Values(korv::Motor::SQLite), korv::teste::nomeMotor);

}  // namespace

// The key rules of the RG, IE, label and main-contact boxes and the checks on
// leaving the IE, the CPF and the e-mail, member by member.
TEST_P(Autorizados, RegrasDasCaixasESaidas) {
    using R = RegrasCaixas;
    verificarRegrasCaixas(abrir<SIS_FRMCADASTRO_RAZAOAUTO>(), *dlg,
                          R{"1A,.2", "1A,.2", nullptr, "1A.2", false, false, true}, "razaoauto");
    verificarRegrasCaixas(abrir<SIS_FRMCADASTRO_CONDOMINIO>(), *dlg,
                          R{nullptr, "1A,.2", nullptr, "1A,.2", false, std::nullopt, false}, "condominio");
}

// Both members switch their mode on the process number of the chosen
// operation, whatever its option text reads in the catalogue.
TEST_P(Autorizados, OperacaoReconhecidaPeloNumero) {
    auto trocar = [this](qint32 pse) {
        sql(QStringLiteral("UPDATE korvande_doc_pse_processo SET SEL = ? WHERE PSE = ?"),
            {valor(QStringLiteral("SELECT SEL FROM korvande_doc_pse_processo WHERE PSE = ?"), {pse}).toString() + QStringLiteral(" (NOVO)"),
             pse});
    };
    auto opcao = [this](qint32 pse) {
        return valor(QStringLiteral("SELECT SEL FROM korvande_doc_pse_processo WHERE PSE = ?"), {pse}).toString();
    };
    auto escolher = [](TelaEntidade &t, const QString &texto) { escolherOperacao(t, texto); };
    {
        SCOPED_TRACE("razaoauto");
        conferirModoPeloNumero(abrir<SIS_FRMCADASTRO_RAZAOAUTO>(), trocar, opcao, escolher);
    }
    {
        SCOPED_TRACE("condominio");
        conferirModoPeloNumero(abrir<SIS_FRMCADASTRO_CONDOMINIO>(), trocar, opcao, escolher);
    }
}

// Each member's note on the information page and the context its help
// button hands the help hub.
TEST_P(Autorizados, NotaDasInformacoesEContextoDaAjuda) {
    struct Caso {
        const char *nome;
        TelaEntidade &(*abrir)();
        void (*fechar)();
        QString nota, contexto;
    };
    const QString resto = QStringLiteral(" ,VOCE PODE ENTRAR NO CADASTRO NOVAMENTE ,ATRAVES DA OPÇÃO DE MANUTENÇÃO , E "
                                         "ACRESCENTAR NOVOS CONTATOS ,TELEFONES E MEIOS DE COMUNICAÇÃO.");
    const QList<Caso> casos{
        {"razao autorizada", [] () -> TelaEntidade & { return abrir<SIS_FRMCADASTRO_RAZAOAUTO>(); },
         fecharTela<SIS_FRMCADASTRO_RAZAOAUTO>, QStringLiteral("APOS FAZER O CADASTRO INICIAL DO CLIENTE") + resto,
         QStringLiteral("RAZAO AUTORIZADA")},
        {"condominio", [] () -> TelaEntidade & { return abrir<SIS_FRMCADASTRO_CONDOMINIO>(); },
         fecharTela<SIS_FRMCADASTRO_CONDOMINIO>, QStringLiteral("APOS FAZER O CADASTRO INICIAL DO CONDOMINIO") + resto,
         QStringLiteral("CDCONDOMINIO")},
    };
    QString origem;
    registrarTela(QStringLiteral("SIS_FRMAJUDA"), [&origem] { origem = TELA_ORIGEM; });
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TelaEntidade &t = c.abrir();
        const QList<QLabel *> nota = t.FRACONTATOS_MSGCAD->findChildren<QLabel *>();
        ASSERT_EQ(nota.size(), 1);
        EXPECT_EQ(nota.first()->text(), c.nota);
        origem.clear();
        t.BTAJUDA->click();
        EXPECT_EQ(origem, c.contexto);
        c.fechar();
    }
    registrarTela(QStringLiteral("SIS_FRMAJUDA"), [] {});
}

// The contact list of each member: the owner's live contacts of its own
// entity type, ten columns with their titles, a kind or job title with no
// row left empty, dates as day/month/year on both engines, the count label;
// a second load gives the same list, and a record without contacts shows
// the titles alone with the count hidden. The contact register opened from
// the alteration carries the member's caption and calls the list back.
TEST_P(Autorizados, ListaDeContatosDeCadaMembro) {
    struct Caso {
        const char *nome;
        std::function<TelaEntidade &()> abrir;
        std::function<qint64(TelaEntidade &)> incluir;
        QString consultar, manter, legendaContatos;
    };
    const QList<Caso> casos{
        {"razao autorizada", []() -> TelaEntidade & { return abrir<SIS_FRMCADASTRO_RAZAOAUTO>(); },
         [this](TelaEntidade &t) {
             return incluirAutorizado(static_cast<SIS_FRMCADASTRO_RAZAOAUTO &>(t), QStringLiteral("CONTATOS LTDA"), CNPJ_A);
         },
         u"CRS14-CONSULTAR RAZAO AUTORIZADO"_s, u"ERS14-MANUTENÇÃO RAZAO AUTORIZADO"_s, QStringLiteral("CONTATOS-RAZAOAUTO")},
        {"condominio", []() -> TelaEntidade & { return abrir<SIS_FRMCADASTRO_CONDOMINIO>(); },
         [this](TelaEntidade &t) {
             return incluirCondominio(static_cast<SIS_FRMCADASTRO_CONDOMINIO &>(t), QStringLiteral("CONTATOS LTDA"), CNPJ_B,
                                      QStringLiteral("3131-0000"));
         },
         u"CRS09-CONSULTAR CONDOMINIO"_s, u"ERS09-MANUTENÇÃO CONDOMINIO"_s, QStringLiteral("CONTATOS-CONDOMINIO")},
    };
    sql("INSERT INTO SIS_RS_CONTATO_TIPO (IDtipoctato, TIPO_CONTATO, SIT_REG) VALUES (901, 'COMPRAS', 'E')");
    sql("INSERT INTO ZTR_CARGO (cCARGO, NOME_CARGO, SIT_REG) VALUES (901, 'GERENTE', 'E')");
    const QStringList titulos{"CTATO",       "NOME DO CONTATO", "TELEFONE",    "CELULAR",    "EMAIL",
                              "TIPO DE CONTATO", "CARGO",       "ANIVERSARIO", "ATUALIZADA", "CADASTRO"};
    const QList<int> larguras{1000, 5000, 1000, 1000, 3000, 2000, 2500, 1500, 1500, 1500};
    using A = Alinhamento;
    const QList<Alinhamento> alinhamentos{A::Centro,   A::Esquerda, A::Centro, A::Centro, A::Esquerda,
                                          A::Esquerda, A::Esquerda, A::Centro, A::Centro, A::Centro};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TelaEntidade &t = c.abrir();
        const int idt = t.perfil().idtRS;
        const qint64 crs = c.incluir(t);
        ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
        sql("INSERT INTO SIS_RS_CONTATO (NOME_CONTATO, CRS, IDtRS, FONE, CELULAR, EMAIL, IDtipoctato, cCARGO, DT_NIVER, "
            "DT_UCTO, DT_EM, SIT_REG) VALUES ('ANA', ?, ?, '3333-1111', '9999-2222', 'ANA@CONTATO.COM', 901, 901, "
            "'1980-03-15', '2026-02-03', '2026-01-02', 'E')",
            {crs, idt});
        sql("INSERT INTO SIS_RS_CONTATO (NOME_CONTATO, CRS, IDtRS, IDtipoctato, cCARGO, SIT_REG) VALUES "
            "('BIA', ?, ?, 999, 999, 'E')",
            {crs, idt});
        sql("INSERT INTO SIS_RS_CONTATO (NOME_CONTATO, CRS, IDtRS, SIT_REG) VALUES ('DE OUTRO TIPO', ?, 1, 'E')", {crs});
        sql("INSERT INTO SIS_RS_CONTATO (NOME_CONTATO, CRS, IDtRS, SIT_REG) VALUES ('APAGADA', ?, ?, 'X')", {crs, idt});

        mostrar(t, c.consultar, QStringLiteral("CONTATOS L"));
        FlexGrid *g = t.listas->GRIDCONTATO;
        for (int vez = 0; vez < 2; ++vez) {
            SCOPED_TRACE(vez);
            if (vez == 1) t.listas->CARREGAR_GRIDCONTATO();
            ASSERT_EQ(g->Cols(), 10);
            ASSERT_EQ(g->Rows(), 3);
            for (int col = 0; col < 10; ++col) {
                EXPECT_EQ(g->TextMatrix(0, col), titulos[col]) << col;
                EXPECT_EQ(g->ColWidth(col), larguras[col]) << col;
                EXPECT_EQ(g->ColAlignment(col), alinhamentos[col]) << col;
            }
            const int ana = g->TextMatrix(1, 1) == QLatin1String("ANA") ? 1 : 2;
            const int bia = 3 - ana;
            EXPECT_EQ(g->TextMatrix(ana, 0),
                      valor("SELECT CTATO FROM SIS_RS_CONTATO WHERE NOME_CONTATO = 'ANA' AND CRS = ? AND IDtRS = ?", {crs, idt})
                          .toString());
            const QStringList linhaAna{"ANA", "3333-1111", "9999-2222", "ANA@CONTATO.COM", "COMPRAS", "GERENTE",
                                       "15/03/1980", "03/02/2026", "02/01/2026"};
            for (int col = 1; col < 10; ++col) EXPECT_EQ(g->TextMatrix(ana, col), linhaAna[col - 1]) << col;
            EXPECT_EQ(g->TextMatrix(bia, 1), "BIA");
            for (int col = 2; col < 10; ++col) EXPECT_EQ(g->TextMatrix(bia, col), "") << col;
            EXPECT_EQ(g->Row(), 2);
            EXPECT_FALSE(t.listas->LBLITGCONTATO->isHidden());
            EXPECT_EQ(t.listas->LBLITGCONTATO->text(), "2 ITENS SELECIONADOS");
        }
        // No live contact left: the titles alone and the count hidden.
        sql("UPDATE SIS_RS_CONTATO SET SIT_REG = 'X' WHERE CRS = ? AND IDtRS = ?", {crs, idt});
        dlg->limpar();
        t.listas->CARREGAR_GRIDCONTATO();
        EXPECT_EQ(g->Rows(), 1);
        EXPECT_EQ(g->TextMatrix(0, 1), "NOME DO CONTATO");
        EXPECT_TRUE(t.listas->LBLITGCONTATO->isHidden());
        EXPECT_TRUE(dlg->textos().isEmpty());
        t.BTCancel->click();

        // From the alteration: the contact register under the member's caption,
        // its save listed at once.
        mostrar(t, c.manter, QStringLiteral("CONTATOS L"));
        t.BTALTERAR->click();
        ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
        anexarContato(t, crs, QStringLiteral("CARLA"), c.legendaContatos);
        EXPECT_EQ(TELA_CHAMADORA, t.LBLFORMULARIO);
        ASSERT_EQ(g->Rows(), 2);
        EXPECT_EQ(g->TextMatrix(1, 1), "CARLA");
        EXPECT_EQ(t.listas->LBLITGCONTATO->text(), "1 ITENS SELECIONADOS");
        t.BTCancel->click();
        fecharTelas();
    }
}

// The location code and recorded name of the address, list and search
// routines of each member, as a failure reports them.
TEST_P(Autorizados, FalhaRegistraOLocalEONomeDasRotinas) {
    struct Rotina {
        const char *rotina, *local, *nome;
    };
    const QList<std::pair<std::function<TelaEntidade &()>, QList<Rotina>>> casos{
        {[]() -> TelaEntidade & { return abrir<SIS_FRMCADASTRO_RAZAOAUTO>(); },
         {{"AJUSTAR_GRIDCONTATO", "S-0189-00066", "AJUSTAR_GRIDCONTATO"},
          {"CARREGAR_GRIDCONTATO", "S-0189-00067", "CARREGAR_GRIDCONTATO"},
          {"BTCONTATO_Click", "S-0189-00021", "BTCONTATO_Click"},
          {"MNU_CONTATO_Click", "S-0189-00042", "MNU_FRMCACCLI_CONTATO_Click"},
          // The key rules of its boxes and combos, each under its own code.
          {"TXTNOMECLIENTE_KeyPress", "S-0189-00064", "TXTNOMECLIENTE_KeyPress"},
          {"TXTFANTASIA_KeyPress", "S-0189-00063", "TXTFANTASIA_KeyPress"},
          {"TXTNUMERO_KeyPress", "S-0189-00061", "TXTNUMERO_KeyPress"},
          {"TXTCOMPLEMENTO_KeyPress", "S-0189-00057", "TXTCOMPLEMENTO_KeyPress"},
          {"TXTCONTATOPRINCIPAL_KeyPress", "S-0189-00058", "TXTCONTATOPRINCIPAL_KeyPress"},
          {"TXTEMAIL_KeyPress", "S-0189-00059", "TXTEMAIL_KeyPress"},
          {"CMBCOMPLEMENTO_KeyPress", "S-0189-00005", "CMBCOMPLEMENTO_KeyPress"},
          {"CMBOPCAO_KeyPress", "S-0189-00006", "CMBOPCAO_KeyPress"},
          {"CMBPESQUISA_KeyPress", "S-0189-00007", "CMBPESQUISA_KeyPress"}}},
        {[]() -> TelaEntidade & { return abrir<SIS_FRMCADASTRO_CONDOMINIO>(); },
         {{"MSKCEP_KeyPress", "S186039", "MSKCEP_KeyPress"},
          {"MOSTRAR_CEP", "S186051", "MOSTRAR_CEP"},
          {"CMBCOMPLEMENTO_Click", "S186024", "CMBCOMPLEMENTO_Click"},
          {"CMBCOMPLEMENTO_KeyPress", "S186025", "CMBCOMPLEMENTO_KeyPress"},
          {"BTCEP_Click", "S186010", "BTCEP_Click"},
          {"AJUSTAR_GRIDCOM", "S186056", "AJUSTAR_GRIDCOM"},
          {"CARREGAR_GRIDCOM", "S186057", "CARREGAR_GRIDCOM"},
          {"AJUSTAR_GRIDFONE", "S186058", "AJUSTAR_GRIDFONE"},
          {"CARREGAR_GRIDFONE", "S186059", "CARREGAR_GRIDFONE"},
          {"BTCOMUNICAÇÃO_Click", "S186070", "BTCOMUNICAÇÃO_Click"},
          {"BTTELEFONE_Click", "S186071", "BTTELEFONE_Click"},
          {"AJUSTAR_GRIDCONTATO", "S186048", "AJUSTAR_GRIDCONTATO"},
          {"CARREGAR_GRIDCONTATO", "S186049", "CARREGAR_GRIDCONTATO"},
          {"BTCONTATO_Click", "S186012", "BTCONTATO_Click"},
          {"AJUSTAR_GRIDSELRAZAO", "S186002", "AJUSTAR_GRIDDADOS"},
          {"CARREGAR_GRIDSELRAZAO", "S186003", "CARREGAR_GRIDDADOS"},
          {"CmbOpcao_Click", "S186030", "CMBOPCAO_Click"},
          {"CMBOPCAO_KeyPress", "S186031", "CMBOPCAO_KeyPress"},
          {"CMBPESQUISA_KeyPress", "S186032", "CMBPESQUISA_KeyPress"},
          {"CMBSELPESQUISA_KeyPress", "S186035", "CMBSELPESQUISA_KeyPress"},
          {"CMBSELPESQUISA_Click", "S186036", "CMBSELPESQUISA_Click"},
          {"MSKCEP_PESQUISA_KeyPress", "S186040", "MSKCEP_PESQUISA_KeyPress"},
          {"MSKFONE_PESQUISA_KeyPress", "S186041", "MSKFONE_PESQUISA_KeyPress"},
          {"MSKCNPJ_PESQUISA_KeyPress", "S186042", "MSKCNPJ_PESQUISA_KeyPress"},
          {"MSKCPF_PESQUISA_KeyPress", "S186043", "MSKCPF_PESQUISA_KeyPress"},
          {"TXTOPCAO_KeyPress", "S186044", "TXTOPCAO_KeyPress"},
          {"TXTPESQUISA_Change", "S186063", "TXTPESQUISA_Change"},
          {"TXTPESQUISA_KeyPress", "S186064", "TXTPESQUISA_KeyPress"},
          {"LBLMNOMEPRODUTO_Click", "S09065", "LBLMNOMEPRODUTO_Click"},
          {"OPTFIM_Click", "S09066", "OPTFIM_Click"},
          {"OPTQQPARTE_Click", "S09067", "OPTQQPARTE_Click"},
          {"OPTCOMECA_Click", "S09068", "OPTCOMECA_Click"},
          {"LBLLIMPARPESQUISA_Click", "S09069", "LBLLIMPARPESQUISA_Click"}}},
    };
    for (const auto &[abrirTela, rotinas] : casos) {
        TelaEntidade &t = abrirTela();
        for (const Rotina &r : rotinas) {
            SCOPED_TRACE(r.rotina);
            LOCAL_ERRO.clear();
            ROTINA_ERRO.clear();
            EXPECT_THROW(t.rotina(r.rotina, [] { throw std::runtime_error("falha"); }), ProgramaEncerrado);
            EXPECT_EQ(LOCAL_ERRO, QString::fromLatin1(r.local));
            EXPECT_EQ(ROTINA_ERRO, QString::fromUtf8(r.nome));
        }
        fecharTelas();
    }
    // Picking the search way runs under the same code and name as the screen's own call.
    auto &c = abrir<SIS_FRMCADASTRO_CONDOMINIO>();
    escolherOperacao(c, u"CRS09-CONSULTAR CONDOMINIO"_s);
    QStringList vistos;
    const auto tratar = c.pesquisa->tratar;
    c.pesquisa->tratar = [&](const char *l, const char *r, std::function<void()> f) {
        vistos << QString::fromUtf8(l) + QLatin1Char(' ') + QString::fromUtf8(r);
        tratar(l, r, std::move(f));
    };
    escolher(c.pesquisa->CMBOPCAO, QStringLiteral("OUTROS"));
    c.pesquisa->tratar = tratar;
    ASSERT_FALSE(vistos.isEmpty());
    EXPECT_EQ(vistos.first(), "S186030 CMBOPCAO_Click");
}

// The authorised entity's pop-up menu is the client's: its title and its two
// items under the client's names; the contact item opens the contact
// register on its own.
TEST_P(Autorizados, MenuDoAutorizadoEODoCliente) {
    auto &t = abrir<SIS_FRMCADASTRO_RAZAOAUTO>();
    EXPECT_EQ(t.menu->title(), "MENU CLIENTE");
    QStringList itens;
    for (QAction *a : t.menu->actions()) itens << a->objectName() + QLatin1Char('=') + a->text();
    EXPECT_EQ(itens, (QStringList{"MNU_FRMCACCLI_CEP=CADASTRO CEP", "MNU_FRMCACCLI_CONTATO=CADASTRO CONTATO"}));
    QAction *contato = t.menu->findChild<QAction *>("MNU_FRMCACCLI_CONTATO");
    ASSERT_TRUE(contato);
    TELA_PRONTA = QStringLiteral("SIM");
    dlg->limpar();
    contato->trigger();
    descarregarPendentes();
    EXPECT_EQ(TELA_PRONTA, "NAO");
    EXPECT_EQ(TELA_CHAMADORA, "CADASTRO CONTATO");
    ASSERT_FALSE(dlg->registros.isEmpty());
    EXPECT_EQ(dlg->registros.last().tipo, "modal");
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
}

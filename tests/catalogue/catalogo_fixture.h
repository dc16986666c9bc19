/*
 * Test support that puts a known state under the help screens: a rebuilt catalogue in the
 * database, fixed locale settings, a fixed printer list and a printer that records what is sent to
 * it. SetUp opens the database through its base class before it sets the globals and seeds the
 * tables, and TearDown resets the printers and locales before the base class finishes. The free
 * helpers act on screens and combo boxes from a test body, while paginas() turns the recorded
 * print items back into lines of text.
 */
#pragma once
// A small process catalogue, status dictionary, users and printers for the
// help screens, on both engines; a recording printer and Brazilian number
// settings.
#include "app/areas.h"
#include "catalogue/comum.h"
#include "core/contexto.h"
#include "core/globais.h"
#include "platform/impressora.h"
#include "support/banco_teste.h"
#include "ui/tela.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLocale>

namespace korv::teste {

// Destroys a screen's global instance (its unload is deferred).
template <class T>
void fecharTela() {
    // Runs the deletions already queued by deleteLater first, so a screen that is on its way out
    // is not deleted a second time below. With no instance left, delete of a null pointer does
    // nothing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete Global<T>::se_existe();
}

// Picks an item of a combo's list as the user does (the click of the combo).
inline void escolher(QComboBox *c, const QString &texto) {
    const int i = c->findText(texto);
    // A missing text gives index -1 and a recorded failure, but ASSERT returns from this helper
    // only: the calling test goes on with its next line.
    ASSERT_GE(i, 0) << texto.toStdString();
    c->setCurrentIndex(i);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so handlers
    // tied to it would not run without this.
    emit c->activated(i);
}

inline QStringList itens(const QComboBox *c) {
    QStringList l;
    for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
    return l;
}

class CatalogoTeste : public BancoTeste {
protected:
    void SetUp() override {
        ligarCatalogo();
        BancoTeste::SetUp();
        // A skip in the base SetUp returns from that function alone. Without this check the
        // seeding below would run on a test already marked as skipped.
        if (IsSkipped()) return;
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        catalogo::setLocaleRegional(QLocale(QLocale::Portuguese, QLocale::Brazil));
        auto g = std::make_unique<ImpressoraGravadora>(300, 100);
        // The plain pointer is taken before the move, which leaves g empty. The fixture only
        // borrows the printer and must not delete it.
        impressora = g.get();
        setImpressoraAtual(std::move(g));
        // The same two names that the seeded row of computer 3 uses for its labels and reports.
        setListaImpressoras([] { return QStringList{QStringLiteral("HP"), QStringLiteral("ZEBRA")}; });
        // Captures the fixture, not the values: cus and cudru are read at each call, so a test may
        // change the user between two screens.
        setContextoPainel([this] { return RotulosSessao{cus, QStringLiteral("1"), cudru, QStringLiteral("PC01")}; });
        CONFIGURACAO_SISTEMA.EMPRESA = QStringLiteral("MUREN LTDA");
        semearCatalogo();
    }
    // The catalogue, statuses, users and printers of the help screens.
    void semearCatalogo() {
        // The fixture owns the catalogue: whatever the seed brought goes.
        for (const char *t : {"korvande_doc_ast", "korvande_doc_ast_topico", "korvande_doc_ast_procedimento",
                              "korvande_doc_pse_processo", "korvande_doc_pse_processo_status", "korvande18_formulario",
                              "korvande_doc_relatorio", "korvande_doc_relatorio_pse", "korvande_doc_relatorio_rps",
                              "ztr_status_IDTIPO"})
            sql(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        // These tables lose only the keys the tests use and keep their other rows. Status 977 is
        // cleared but not seeded, since the status lookup test inserts it itself.
        sql("DELETE FROM ZTR_STATUS WHERE SPS IN (975, 976, 977)");
        sql("DELETE FROM SISINI_ACESSO WHERE CUS IN (7, 8)");
        sql("DELETE FROM korvande_computador_printer WHERE cCUDRU IN (3, 4)");
        // The help screens' own procedures.
        sql("INSERT INTO korvande_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, SIT_REG) VALUES (12, 'AJUDA SISTEMA KORVANDE', 12, 'E')");
        sql("INSERT INTO korvande_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, SIT_REG) VALUES (145, 'MANUAL DO USUARIO', 145, 'E')");
        sql("INSERT INTO korvande_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, SIT_REG) VALUES (679, 'CONSULTA DOS PROCESSOS', 679, 'E')");
        // Subjects, topics and procedures.
        sql("INSERT INTO korvande_doc_ast (AST, LAST, ASSUNTO, FAIXA, PASTA, SIT_REG) VALUES (1, 'A1', 'CADASTROS', '1-99', 'P1', 'E')");
        sql(u"INSERT INTO korvande_doc_ast (AST, ASSUNTO, SIT_REG) VALUES (2, 'FINANÇAS', 'E')"_s);
        // This subject and process 51 carry 'X' in SIT_REG where the other rows carry 'E', so a
        // query that filters on 'E' must leave them out.
        sql("INSERT INTO korvande_doc_ast (AST, ASSUNTO, SIT_REG) VALUES (3, 'VELHO', 'X')");
        sql("INSERT INTO korvande_doc_ast_topico (TOP, AST, NOME_TOPICO, SIT_REG) VALUES (10, 1, 'CLIENTES', 'E')");
        sql("INSERT INTO korvande_doc_ast_topico (TOP, AST, NOME_TOPICO, SIT_REG) VALUES (11, 1, 'FORNECEDORES', 'E')");
        sql("INSERT INTO korvande_doc_ast_topico (TOP, AST, NOME_TOPICO, SIT_REG) VALUES (20, 2, 'CONTAS', 'E')");
        // One full chain: subject 1, topic 10, procedure 100, processes 19 and 32, with form 92
        // reached through CFS. Topic 11 gets no procedure.
        sql("INSERT INTO korvande_doc_ast_procedimento (PRC, TOP, NOME_PROCEDIMENTO, CFS, SIT_REG) VALUES (100, 10, 'CADASTRO CLIENTE', 92, 'E')");
        sql("INSERT INTO korvande_doc_ast_procedimento (PRC, TOP, NOME_PROCEDIMENTO, CFS, SIT_REG) VALUES (101, 10, 'CONSULTA CLIENTE', 93, 'E')");
        sql("INSERT INTO korvande_doc_ast_procedimento (PRC, TOP, NOME_PROCEDIMENTO, CFS, SIT_REG) VALUES (200, 20, 'CONTAS A PAGAR', 300, 'E')");
        // Processes: the help screens' own options and a few of the registers.
        const char *processos[] = {
            "(9989, 12, 'SPS-CONSULTAR STATUS DO PROCESSO', 'CONSULTAR STATUS', 11, 'E')",
            "(9991, 145, 'DPSE-ARVORE DOS PROCESSOS', NULL, 11, 'E')",
            "(9992, 145, 'DFRM-NIVEL DOS FORMULARIOS', NULL, 11, 'E')",
            "(9990, 145, 'DCAD-ETIQUETAS', NULL, 11, 'E')",
            "(9993, 145, 'OUTRA OPCAO', NULL, 11, 'E')",
            "(6791, 679, 'CPSE-CONSULTAR PROCESSOS', NULL, 11, 'E')",
            "(19, 100, 'IRS01-CADASTRAR CLIENTE', NULL, 1, 'E')",
            "(32, 100, 'CRS01-CONSULTAR CLIENTE', NULL, 1, 'E')",
            "(45, 101, 'ERS01-MANUTENCAO CLIENTE', NULL, NULL, 'E')",
            "(50, 200, 'PAGAR CONTA', NULL, 12, 'E')",
            "(51, 200, 'BAIXAR CONTA', NULL, 3, 'X')",
        };
        // Each tuple follows the column order of the INSERT. IDPSE 1 and 11 have a status row
        // below; 12, 3 and NULL have none, which covers processes whose status cannot be found.
        for (const char *p : processos)
            sql(QStringLiteral("INSERT INTO korvande_doc_pse_processo (PSE, PRC, SEL, PROCESSO, IDPSE, SIT_REG) VALUES ") +
                QLatin1String(p));
        sql("UPDATE korvande_doc_pse_processo SET NR_DSIC = 77 WHERE PSE = 19");
        // Forms and modules.
        sql("INSERT INTO korvande18_formulario (CFS, FORMULARIO, CMS, DATA_REVISAO, REV19, SIT_REG) "
            "VALUES (92, 'SIS_FRMCADASTRO_CLIENTE', 1, '2019-03-05', 'OK', 'E')");
        // The three forms differ in their revision data: 92 has a date and REV19, 93 has neither,
        // 300 has REV19 alone.
        sql("INSERT INTO korvande18_formulario (CFS, FORMULARIO, CMS, SIT_REG) VALUES (93, 'SIS_FRMCSTA_CLIENTE', 1, 'E')");
        sql("INSERT INTO korvande18_formulario (CFS, FORMULARIO, CMS, REV19, SIT_REG) VALUES (300, 'FIN_FRMPAGAR', 3, 'OK', 'E')");
        // Reports of a process and their printed lists.
        sql("INSERT INTO korvande_doc_relatorio (cREL, RELATORIO, SIT_REG) VALUES (7, 'LISTA DE CLIENTES', 'E')");
        sql("INSERT INTO korvande_doc_relatorio (cREL, RELATORIO, SIT_REG) VALUES (8, 'ETIQUETAS DE CLIENTES', 'E')");
        sql("INSERT INTO korvande_doc_relatorio_pse (PSE, cREL, SIT_REG) VALUES (19, 7, 'E')");
        // Process 19 has two reports, but only report 7 gets printed lists, one ungrouped and one
        // grouped by CIDADE.
        sql("INSERT INTO korvande_doc_relatorio_pse (PSE, cREL, SIT_REG) VALUES (19, 8, 'E')");
        sql("INSERT INTO korvande_doc_relatorio_rps (dRS, cREL, NOME_REL, PRINT, AGRUPADA_POR, SIT_REG) "
            "VALUES ('R01', 7, 'CLIENTES POR NOME', 'LST-NOME', NULL, 'E')");
        sql("INSERT INTO korvande_doc_relatorio_rps (dRS, cREL, NOME_REL, PRINT, AGRUPADA_POR, SIT_REG) "
            "VALUES ('R02', 7, 'CLIENTES POR CIDADE', 'LST-CIDADE', 'CIDADE', 'E')");
        // Implementation statuses.
        sql("INSERT INTO korvande_doc_pse_processo_status (IDPSE, STATUS_PROCESSO, SIT_REG) "
            "VALUES (1, 'IT-PROCESSO NOVO-AGUARDA IMPLANTAR', 'E')");
        sql("INSERT INTO korvande_doc_pse_processo_status (IDPSE, STATUS_PROCESSO, SIT_REG) "
            "VALUES (11, 'HD-HOMOLOGADO-DOCUMENTADO-OK', 'E')");
        // Status dictionary.
        sql("INSERT INTO ztr_status_IDTIPO (IDsps, NOME_TIPO, SIT_REG) VALUES (2, 'COMPRA', 'E')");
        sql("INSERT INTO ztr_status_IDTIPO (IDsps, NOME_TIPO, SIT_REG) VALUES (3, 'SISTEMA', 'E')");
        sql("INSERT INTO ZTR_STATUS (SPS, STATUS, IDsps, DETALHE, OUT_PSE, SIT_REG) "
            "VALUES (975, 'AGUARDANDO POSICIONAMENTO', 3, 'ERRO REGISTRADO AGUARDA O SUPORTE', 9989, 'E')");
        // No process 8888 is seeded, so the closing process of this status has no name to show,
        // while 975 leads to 9989 and its 'CONSULTAR STATUS'. The NULL detail is expected on
        // screen as empty text.
        sql("INSERT INTO ZTR_STATUS (SPS, STATUS, IDsps, DETALHE, OUT_PSE, SIT_REG) "
            "VALUES (976, 'DSIC ABERTA', 3, NULL, 8888, 'E')");
        // Users: a developer (level 5) and a clerk; computer 3 has printers.
        sql("INSERT INTO SISINI_ACESSO (CUS, USUARIO, NA_SHA, SIT_REG) VALUES (7, 'DEV', 5, 'E')");
        sql("INSERT INTO SISINI_ACESSO (CUS, USUARIO, NA_SHA, SIT_REG) VALUES (8, 'CAIXA', 2, 'E')");
        sql("INSERT INTO korvande_computador_printer (cCUDRU, DEVICE_ETIQUETA, DEVICE_RELATORIO, SIT_REG) "
            "VALUES (3, 'ZEBRA', 'HP', 'E')");
    }
    // Also runs after a skipped SetUp, so nothing here may rely on impressora being set. A derived
    // fixture closes its screens first and calls this last.
    void TearDown() override {
        setImpressoraAtual(nullptr);
        setListaImpressoras(nullptr);
        QLocale::setDefault(QLocale::c());
        catalogo::setLocaleRegional(std::nullopt);
        BancoTeste::TearDown();
    }
    // The text of the whole document as printed, line by line (page 1 first).
    QStringList paginas() const {
        QStringList l;
        // Stays 0 when nothing was printed, and the result is then an empty list.
        int ultimaPagina = 0;
        for (const auto &i : impressora->itens) ultimaPagina = std::max(ultimaPagina, i.pagina);
        for (int pg = 1; pg <= ultimaPagina; ++pg) {
            int ultima = 0;
            for (const auto &i : impressora->itens)
                if (i.pagina == pg) ultima = std::max(ultima, i.linha());
            for (int n = 1; n <= ultima; ++n) l << impressora->linhaImpressa(pg, n).trimmed();
        }
        return l;
    }
    QString cus = QStringLiteral("7");
    QString cudru = QStringLiteral("3");
    ImpressoraGravadora *impressora = nullptr;
};

}  // namespace korv::teste

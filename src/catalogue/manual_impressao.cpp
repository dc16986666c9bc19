// The documents printed by the user manual: covers of the catalogue tree,
// the subjects table, the reports of a process with their printed lists,
// and the folder and ASF labels.
#include "catalogue/manual_processo.h"

#include "catalogue/capas.h"

#include "core/banco.h"
#include "core/contexto.h"
#include "core/impressao.h"
#include "core/imprimir_copias.h"
#include "platform/dialogs.h"
#include "platform/impressora.h"

#include <stdexcept>

namespace korv {

namespace {

// Asked for at every use instead of being kept, because escolherImpressora can change the current
// printer between two documents.
Impressora &p() { return impressoraAtual(); }

// Short names for the shared cover helpers; a plain fonte(16) means bold Arial at 16 pt, and a
// linha without a column starts at 0.
void fonte(int tamanho, bool negrito = true, bool arial = true) { catalogo::fonteCapa(tamanho, negrito, arial); }
void separador() { catalogo::separadorCapa(); }
void linha(const QString &t, int coluna = 0) { catalogo::linhaCapa(t, coluna); }
void cabeca(const char *titulo, bool linhaVazia) { catalogo::cabecaCapa(titulo, linhaVazia); }

// 14 pt for a text of more than 50 characters, else 16 pt.
int tamanhoTexto(const QString &t) { return t.size() > 50 ? 14 : 16; }

}  // namespace

void SIS_FRMAJUDA_MANUAL_PROCESSO::escolherImpressora(const char *tipo) {
    const auto ctx = contextoPainel();
    // The workstation's code as a 16-bit number: a caption that is none
    // fails the print.
    bool numero = true;
    // Without a panel context the code is 0 and passes, since `numero` starts true. With one,
    // toShort clears the flag for text, for an empty caption and for a value outside 16 bits, such
    // as "40000".
    const qint16 cCUDRU = ctx ? ctx->LBLcCUDRU.toShort(&numero) : 0;
    if (!numero) throw std::runtime_error("LBLcCUDRU");
    // Looked up anew for each print, since reports and labels ask for different printer types and
    // may go to different devices.
    LBLPRINT = BUSCAR_IMPRESSORA(QString::fromLatin1(tipo), cCUDRU);
    // A device no printer has ("INDISPONIVEL" for a computer without
    // printer settings) leaves the current printer as it is.
    SELECIONAR_IMPRESSORA(LBLPRINT);
}

// Common path of the buttons that choose a printer: inside tratar it selects the printer for
// `tipo`, runs the document method and then shows the message. The printer has to come first,
// because the document methods draw on whichever one is current.
void SIS_FRMAJUDA_MANUAL_PROCESSO::imprimir(const char *local, const char *rotina, const char *tipo,
                                            void (SIS_FRMAJUDA_MANUAL_PROCESSO::*doc)(), const char *mensagem) {
    tratar(local, rotina, [&] {
        escolherImpressora(tipo);
        // With no document the printer stays chosen, but neither a page nor a message follows; the
        // callers that pass no method therefore pass no message either.
        if (!doc) return;
        // A print that went into a PDF says where the file is.
        esquecerArquivosPdf();
        (this->*doc)();
        // The list of PDF files was emptied before the document ran, so the message names the
        // files of this print and not those of an earlier one.
        MsgBox(comArquivosPdf(QString::fromUtf8(mensagem)));
    });
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::BTimprAST_Click() {
    imprimir("S-0145-00015", "BTimprAST_Click", "RELATORIO", &SIS_FRMAJUDA_MANUAL_PROCESSO::RELATORIO_AST,
             "RELATORIO IMPRESSO COM SUCESSO");
}
void SIS_FRMAJUDA_MANUAL_PROCESSO::BTimprPRC_Click() {
    imprimir("S-0145-00016", "BTimprPRC_Click", "RELATORIO", &SIS_FRMAJUDA_MANUAL_PROCESSO::RELATORIO_PRC,
             "RELATORIO IMPRESSO COM SUCESSO");
}
void SIS_FRMAJUDA_MANUAL_PROCESSO::BTimprPSE_Click() {
    imprimir("S-0145-00017", "BTimprPSE_Click", "RELATORIO", &SIS_FRMAJUDA_MANUAL_PROCESSO::RELATORIO_PSE,
             "RELATORIO IMPRESSO COM SUCESSO");
}
void SIS_FRMAJUDA_MANUAL_PROCESSO::BTimprTOP_Click() {
    imprimir("S-0145-00018", "BTimprTOP_Click", "RELATORIO", &SIS_FRMAJUDA_MANUAL_PROCESSO::RELATORIO_TOP,
             "RELATORIO IMPRESSO COM SUCESSO");
}
void SIS_FRMAJUDA_MANUAL_PROCESSO::BTimprTABAST_Click() {
    imprimir("S-0145-00019", "BTimprTABAST_Click", "RELATORIO", &SIS_FRMAJUDA_MANUAL_PROCESSO::RELATORIO_TABELA_AST,
             "RELATORIO IMPRESSO COM SUCESSO");
}
// The tables of topics, procedures and processes print nothing; the last
// two only choose the printer.
void SIS_FRMAJUDA_MANUAL_PROCESSO::BTimprTABTOP_Click() {
    tratar("S-0145-00020", "BTimprTABTOP_Click", [] {});
}
void SIS_FRMAJUDA_MANUAL_PROCESSO::BTimprTABPRC_Click() {
    imprimir("S-0145-00021", "BTimprTABPRC_Click", "RELATORIO", nullptr, nullptr);
}
void SIS_FRMAJUDA_MANUAL_PROCESSO::BTimprTABPSE_Click() {
    imprimir("S-0145-00022", "BTimprTABPSE_Click", "RELATORIO", nullptr, nullptr);
}
void SIS_FRMAJUDA_MANUAL_PROCESSO::BTRELATORIO_Click() {
    // BTimprPSE_Click and BTRPS_Click pass this same local code; the routine name is what tells
    // the three apart.
    imprimir("S-0145-00017", "BTRELATORIO_Click", "RELATORIO", &SIS_FRMAJUDA_MANUAL_PROCESSO::IMPRIMIR_RELATORIOS_PSE,
             "RELATORIO IMPRESSO COM SUCESSO");
}
void SIS_FRMAJUDA_MANUAL_PROCESSO::BTRPS_Click() {
    imprimir("S-0145-00017", "BTRPS_Click", "RELATORIO", &SIS_FRMAJUDA_MANUAL_PROCESSO::IMPRIMIR_RPS_RELATORIO,
             "RELATORIO IMPRESSO COM SUCESSO");
}
void SIS_FRMAJUDA_MANUAL_PROCESSO::BTETIQUETA_Click() {
    // The two label buttons ask for the "ETIQUETA" type, where the reports ask for "RELATORIO".
    imprimir("S-0145-00019", "BTETIQUETA_Click", "ETIQUETA", &SIS_FRMAJUDA_MANUAL_PROCESSO::IMPRIMIR_ETIQUETA_PASTA,
             "ETIQUETA IMPRESSO COM SUCESSO");
}
void SIS_FRMAJUDA_MANUAL_PROCESSO::BTETQASF_Click() {
    imprimir("S-0145-00019", "BTETQASF_Click", "ETIQUETA", &SIS_FRMAJUDA_MANUAL_PROCESSO::IMPRIMIR_ETIQUETA_ASF,
             "ETIQUETA IMPRESSO COM SUCESSO");
}

// ---- Covers ---------------------------------------------------------------------

void SIS_FRMAJUDA_MANUAL_PROCESSO::RELATORIO_PSE() {
    // The drawing is done in imprimirCapaProcesso; this method only wraps it in tratar, so that it
    // fits the signature imprimir expects.
    tratar("S-0145-00024", "RELATORIO_PSE", [this] { imprimirCapaProcesso(); });
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::RELATORIO_PRC() {
    tratar("S-0145-00025", "RELATORIO_PRC", [this] {
        cabeca(" DPRC-PROCEDIMENTOS DO SISTEMA KORVANDE", true);
        // The first argument follows the tree: 1 on the subject cover, 2 on the topic's, 3 here
        // and 4 for the reports of a process. The procedure's name sets the size passed along: 50
        // characters still give 16 pt, 51 give 14.
        imprimirCaminho(3, {1, 1, -1, -1}, tamanhoTexto(CMBDOC_PROCEDIMENTO->currentText()));
        p().NovaLinha();
        separador();
        fonte(16);
        CONECTAR_BANCO(QStringLiteral("KORVANDE_DOC"));
        // The list takes the rows with SIT_REG 'E' alone, and the procedure's code is bound as a
        // number instead of being written into the text.
        Recordset rs(CONEXAO_BANCO,
                     QStringLiteral("SELECT SEL, PSE FROM korvande_doc_pse_processo WHERE SIT_REG = 'E' AND PRC = ?"),
                     {LBLPRC.toLongLong()});
        for (; !rs.EOF_(); rs.MoveNext()) {
            // A process without a name is left out whole, number included; one without a number
            // still prints its name.
            if (rs.nulo(QStringLiteral("SEL"))) continue;
            if (!rs.nulo(QStringLiteral("PSE"))) {
                p().Tab(0);
                p().Print(rs.texto(QStringLiteral("PSE")));
            }
            const QString sel = rs.texto(QStringLiteral("SEL"));
            // The size is chosen again for each name: one of 60 characters prints at 14 pt, and a
            // following one of 20 goes back to 16.
            fonte(tamanhoTexto(sel));
            linha(sel, 8);
        }
        // The recordset is closed before the connection it reads from; the other documents with a
        // query keep the same order.
        rs.Close();
        FECHAR_CONEXAO();
        separador();
        p().EndDoc();
    });
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::RELATORIO_TOP() {
    tratar("S-0145-00026", "RELATORIO_TOP", [this] {
        cabeca(" DTO-TOPICOS DO SISTEMA KORVANDE", true);
        imprimirCaminho(2, {2, 4, -1, -1});
        separador();
        CONECTAR_BANCO(QStringLiteral("KORVANDE_DOC"));
        Recordset rs(CONEXAO_BANCO,
                     QStringLiteral("SELECT NOME_PROCEDIMENTO, PRC FROM korvande_doc_ast_procedimento "
                                    "WHERE SIT_REG = 'E' AND TOP = ?"),
                     {LBLTOP->text().toLongLong()});
        for (; !rs.EOF_(); rs.MoveNext()) {
            // Number and name are tested separately, so a null in one does not hold back the
            // other. Print leaves the line open, which lets the name follow at column 8 on the
            // number's line.
            if (!rs.nulo(QStringLiteral("PRC"))) {
                p().Tab(0);
                p().Print(rs.texto(QStringLiteral("PRC")));
            }
            if (!rs.nulo(QStringLiteral("NOME_PROCEDIMENTO"))) linha(rs.texto(QStringLiteral("NOME_PROCEDIMENTO")), 8);
        }
        rs.Close();
        FECHAR_CONEXAO();
        separador();
        p().EndDoc();
    });
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::RELATORIO_AST() {
    tratar("S-0145-00027", "RELATORIO_AST", [this] {
        cabeca(" AST-ASSUNTOS DO SISTEMA KORVANDE", true);
        imprimirCaminho(1, {1, -1, -1, -1});
        separador();
        fonte(14);
        p().Tab(0);
        p().Print(QStringLiteral("TOPICOS"));
        CONECTAR_BANCO(QStringLiteral("KORVANDE_DOC"));
        Recordset rs(CONEXAO_BANCO,
                     QStringLiteral("SELECT AST, TOP, NOME_TOPICO FROM korvande_doc_ast_topico WHERE SIT_REG = 'E' AND AST = ?"),
                     {LBLLAST->text().toLongLong()});
        for (; !rs.EOF_(); rs.MoveNext()) {
            if (!rs.nulo(QStringLiteral("TOP"))) {
                p().Tab(0);
                p().Print(rs.texto(QStringLiteral("TOP")));
            }
            if (!rs.nulo(QStringLiteral("NOME_TOPICO"))) linha(rs.texto(QStringLiteral("NOME_TOPICO")), 6);
            // Each topic is ruled off here, while the procedure and process lists have separators
            // only around the whole list.
            separador();
        }
        rs.Close();
        FECHAR_CONEXAO();
        separador();
        p().EndDoc();
    });
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::RELATORIO_TABELA_AST() {
    tratar("S-0145-00027", "RELATORIO_TABELA_AST", [this] {
        // This table does not begin with cabeca as the covers do, so it sets paper and orientation
        // itself, before anything is printed.
        p().setPapel(Impressora::Papel::A4);
        p().setPaisagem(false);
        fonte(7);
        // A member that outlives the print: without the reset a second table would go on from the
        // last page number of the first.
        PAGINA = 0;
        int contador = 0;
        const struct {
            int coluna;
            // The titles double as field names in the row loop, so each has to remain a column of
            // the SELECT below; changing a heading alone would break the lookup of its value. The
            // positions are shared too, which keeps cells under their headings.
            const char *titulo;
        } colunas[] = {{0, "AST"}, {10, "LAST"}, {20, "ASSUNTO"}, {120, "FAIXA"}, {135, "PASTA"}};
        auto titulos = [&] {
            for (const auto &c : colunas) {
                p().Tab(c.coluna);
                p().Print(QString::fromLatin1(c.titulo));
            }
            p().NovaLinha();
        };
        p().NovaLinha();
        separador();
        p().NovaLinha();
        titulos();
        separador();
        CONECTAR_BANCO(QStringLiteral("KORVANDE_DOC"));
        Recordset rs(CONEXAO_BANCO,
                     QStringLiteral("SELECT AST, LAST, ASSUNTO, FAIXA, PASTA FROM korvande_doc_ast WHERE SIT_REG = 'E'"));
        for (; !rs.EOF_(); rs.MoveNext()) {
            // The test comes before the row is printed: rows 1 to 95 fill the first page, and row
            // 96 opens the second under new headings. The counter restarts at 0 with that row
            // still to print, so the next break falls at row 192.
            if (++contador > 95) {
                ++PAGINA;
                p().NewPage();
                titulos();
                contador = 0;
            }
            for (const auto &c : colunas) {
                const QString campo = QString::fromLatin1(c.titulo);
                // A null cell does not shift the others, because every cell goes to its own
                // column: a row without FAIXA still has PASTA at 135.
                if (rs.nulo(campo)) continue;
                p().Tab(c.coluna);
                p().Print(rs.texto(campo));
            }
            p().NovaLinha();
        }
        rs.Close();
        FECHAR_CONEXAO();
        // The breaks counted the pages already full, and this adds the last one: 200 rows break
        // twice and give 3, an empty table gives 1. The heading routine is called once, after the
        // rows, with that number.
        ++PAGINA;
        IMPRIMIR_CABECALHO_B(QStringLiteral("DPS-001-AST-GERAL"), QStringLiteral("1.04-16/08/2019"), QStringLiteral("NORMAL"),
                             PAGINA);
        p().EndDoc();
    });
}

// ---- Reports of a process -------------------------------------------------------

void SIS_FRMAJUDA_MANUAL_PROCESSO::IMPRIMIR_RELATORIOS_PSE() {
    tratar("S-0145-00024", "IMPRIMIR_RELATORIOS_PSE", [this] {
        cabeca(" RELATORIOS KORVANDE", true);
        imprimirCaminho(4, {1, 1, 1, -1});
        p().NovaLinha();
        separador();
        CONECTAR_BANCO(QStringLiteral("KORVANDE_DOC"));
        // SIT_REG is tested on the link between process and report alone, so the state of the
        // report's own catalogue row does not affect the list.
        Recordset rs(CONEXAO_BANCO,
                     QStringLiteral("Select A.PSE,A.cREL,B.RELATORIO from korvande_doc_relatorio_pse AS A "
                                    " LEFT JOIN korvande_doc_relatorio AS B ON B.cREL =A.cREL where A.SIT_REG ='E' AND A.PSE =?"),
                     {LBLPSE.toLongLong()});
        for (; !rs.EOF_(); rs.MoveNext()) {
            if (rs.nulo(QStringLiteral("cREL"))) continue;
            p().Tab(0);
            p().Print(rs.texto(QStringLiteral("cREL")));
            // A report missing from the catalogue prints its key only.
            const QString nome = rs.texto(QStringLiteral("RELATORIO"));
            fonte(tamanhoTexto(nome));
            linha(nome, 8);
        }
        rs.Close();
        FECHAR_CONEXAO();
        // The closing separator stands on a line of its own, also when
        // nothing was listed under the head's last one.
        if (p().CurrentX > 0) p().NovaLinha();
        separador();
        p().EndDoc();
    });
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::IMPRIMIR_RPS_RELATORIO() {
    tratar("S-0145-00024", "IMPRIMIR_RPS_RELATORIO", [this] {
        cabeca(" RPS-RELATORIOS KORVANDE", false);
        imprimirCaminho(4, {0, 0, 0, 0});
        // The heading and the query below both take the code from LBLcREL, so the rows listed
        // belong to the code printed above them.
        linha(QStringLiteral("RELATORIO - ") + LBLcREL->text() + QStringLiteral(" - ") + CMBRELATORIO->currentText());
        separador();
        fonte(10);
        CONECTAR_BANCO(QStringLiteral("KORVANDE_DOC"));
        Recordset rs(CONEXAO_BANCO,
                     QStringLiteral("SELECT * FROM korvande_doc_relatorio_rps WHERE SIT_REG = 'E' AND cREL = ?"),
                     {LBLcREL->text().toLongLong()});
        for (; !rs.EOF_(); rs.MoveNext()) {
            if (!rs.nulo(QStringLiteral("dRS"))) {
                p().Tab(0);
                p().Print(rs.texto(QStringLiteral("dRS")));
            }
            // PRINT "3", NOME_REL "GERAL" and AGRUPADA_POR "DATA" give "3-  GERAL-  DATA"; a null
            // grouping drops the last part together with its dash.
            QString t = rs.texto(QStringLiteral("PRINT")) + QStringLiteral("-  ") + rs.texto(QStringLiteral("NOME_REL"));
            if (!rs.nulo(QStringLiteral("AGRUPADA_POR"))) t += QStringLiteral("-  ") + rs.texto(QStringLiteral("AGRUPADA_POR"));
            linha(t, 8);
        }
        rs.Close();
        FECHAR_CONEXAO();
        // The closing separator stands on a line of its own, also when
        // nothing was listed under the head's last one.
        if (p().CurrentX > 0) p().NovaLinha();
        separador();
        p().EndDoc();
    });
}

// ---- Labels -------------------------------------------------------------------------

void SIS_FRMAJUDA_MANUAL_PROCESSO::IMPRIMIR_ETIQUETA_PASTA() {
    // The label takes its texts straight from the screen's fields, with no query and no cabeca, so
    // it prints what they hold at that moment.
    tratar("T191067", "IMPRIMIR_ETIQUETA_PASTA", [this] {
        // No paper size or orientation of its own: the label printer's apply.
        p().setPapel(Impressora::Papel::DaImpressora);
        fonte(8, false, false);
        p().NovaLinha();
        // fonte acts on what is printed after it, so each size is set just ahead of its text: 76
        // pt for the folder, 24 pt for the quantity.
        fonte(76);
        linha(TXTPASTA->text(), 2);
        fonte(8);
        p().NovaLinha();
        fonte(24);
        linha(TXTQTDPASTA->text(), 10);
        p().EndDoc();
    });
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::IMPRIMIR_ETIQUETA_ASF() {
    tratar("T191067", "IMPRIMIR_ETIQUETA_ASF", [this] {
        p().setPapel(Impressora::Papel::DaImpressora);
        fonte(8, false, false);
        p().NovaLinha();
        fonte(48);
        linha(TXTASF->text(), 2);
        fonte(10);
        p().NovaLinha();
        const int n = TXTNOME_ASF->text().size();
        // A longer name gets a smaller font: 40 characters print at 12 pt, 41 to 46 at 10 pt, and
        // 47 or more at 9 pt.
        fonte(n < 41 ? 12 : n <= 46 ? 10 : 9);
        linha(TXTNOME_ASF->text(), 2);
        // Back to a fixed size, so that the detail line does not inherit the one picked for the
        // name.
        fonte(12);
        p().NovaLinha();
        linha(TXTDETALHEAFS->text(), 2);
        p().EndDoc();
    });
}

}  // namespace korv

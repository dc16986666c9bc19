/*
 * Clears and reseeds a small product register in the database before each test, and gives tests
 * helpers to read a grid column and to drive widgets. The fixture runs its base's setup first and
 * adds the rows through the base's sql helper, so test bodies start from known product codes. The
 * two free functions touch only the widgets they are given: one makes a nested widget showable,
 * the other sends it a scroll.
 */
#pragma once
// The stock and service listings over a small product register: two
// manufacturers with a brand of the same name each, models, a group and a
// title, commerce products (one with two client part numbers, one deleted)
// and service products, with their stock and service rows and the
// reference rows their codes point to.
#include "relatorios_fixture.h"

#include <QTabWidget>
#include <QWheelEvent>

namespace korv::teste {

class ProdutosTeste : public RelatoriosTeste {
protected:
    void SetUp() override {
        RelatoriosTeste::SetUp();
        // A skip raised in the base SetUp only returns from that function, so without this check
        // the seeding would still run.
        if (IsSkipped()) return;
        CONFIGURACAO_SISTEMA.MOEDAPADRAO = QStringLiteral("REAL");
        // Only these two tables are emptied; the inserts below add to whatever the other tables
        // already hold.
        sql("DELETE FROM SIS_PRODUTO");
        sql("DELETE FROM SIS_PRODUTO_PNCLIENTE");
        // Products 501 and 502 share the names MARCA X and MOD 1 under different codes: 501 goes
        // by brand 911 to manufacturer 901, 502 by brand 912 to 902, so a match by name alone
        // cannot tell them apart. They also reach the sector row 961 differently, 501 by cSetor
        // 961 and 502 by SETCOM 7.
        const char *comandos[] = {
            "INSERT INTO SIS_PRODUTO_FABR (cFABR, FABRICANTE, SIT_REG) VALUES (901, 'FAB ALFA', 'E')",
            "INSERT INTO SIS_PRODUTO_FABR (cFABR, FABRICANTE, SIT_REG) VALUES (902, 'FAB BETA', 'E')",
            "INSERT INTO SIS_PRODUTO_FABR_MARCA (cMAR, MARCA, cFABR, SIT_REG) VALUES (911, 'MARCA X', 901, 'E')",
            "INSERT INTO SIS_PRODUTO_FABR_MARCA (cMAR, MARCA, cFABR, SIT_REG) VALUES (912, 'MARCA X', 902, 'E')",
            "INSERT INTO SIS_PRODUTO_FABR_MARCA (cMAR, MARCA, cFABR, SIT_REG) VALUES (913, 'MARCA Y', 901, 'E')",
            "INSERT INTO SIS_PRODUTO_FABR_MARCA_MODE (cMODE, NOME_MODELO, cMAR, SIT_REG) VALUES (921, 'MOD 1', 911, 'E')",
            "INSERT INTO SIS_PRODUTO_FABR_MARCA_MODE (cMODE, NOME_MODELO, cMAR, SIT_REG) VALUES (922, 'MOD 1', 912, 'E')",
            "INSERT INTO sis_produto_estoque_cad_categoria (cCATEG, CATEGORIA, SIT_REG) VALUES (925, 'FIXACAO', 'E')",
            "INSERT INTO sis_produto_fabr_marca_categoria (cMAR, cCATEG, SIT_REG) VALUES (912, 925, 'E')",
            "INSERT INTO SIS_PRODUTO_ESTOQUE_CAD_GRUPO (cGRP, NOME_GRUPO, cCATEG, SIT_REG) VALUES (931, 'METAL', 925, 'E')",
            "INSERT INTO SIS_PRODUTO_ESTOQUE_CAD_TITULO (cTIT, NOME_TITULO, cGRP, SIT_REG) VALUES (941, 'ACO', 931, 'E')",
            "INSERT INTO estoqueztr_sfrp (sFRP, SITUACAO_FISCAL, SIT_REG) VALUES (2, 'TRIBUTADO', 'E')",
            "INSERT INTO FISCALZTR_ORIGEM (ORIG, ORIGEM_MERCADORIA, SIT_REG) VALUES (0, 'NACIONAL', 'E')",
            "INSERT INTO FISCALZTR_SPED_TIPOITEM (IdTITEN, TIPO_ITEM, SIT_REG) VALUES (1, '00 - MERCADORIA', 'E')",
            "INSERT INTO ztr_status_estoque (SPS, STATUS, SIT_REG) VALUES (1, 'ATIVO', 'E')",
            "INSERT INTO sis_rs_empresa_diretoria_depto_setor (cSetor, NOME_SETOR, SETCOM, SETOR_COMERCIO, cDepto, SIT_REG) "
            "VALUES (961, 'OFICINA', 7, 'VENDAS', 971, 'E')",
            "INSERT INTO sis_rs_empresa_diretoria_depto (cDepto, NOME_DEPTO, SEL_SERV, SIT_REG) VALUES (971, 'TECNICO', 'S', 'E')",
            // Commerce products: 501 with two client part numbers, 502, and a deleted 504; a service product 503.
            "INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, cFABR, CFABR_OEM, cMAR, cMODE, cSetor, NCM, IdTITEN, "
            "SPS, ORIG, IE_POSSE, cEAN, PESO_LIQUIDO, ALTURA, DT_EM, SIT_REG) VALUES (501, 1001, 'PARAFUSO SEXTAVADO', 'E', 901, "
            "902, 911, 921, 961, '7318', 1, 1, 0, '123', '789', 1.5, 10, '2021-03-05', 'E')",
            "INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, cFABR, cMAR, cMODE, SETCOM, IduCOM, IduTRIB, sFRP, "
            "uf_POSSE, PESO_BRUTO, DT_EM, DT_ATUA, SIT_REG) VALUES (502, 1002, 'PORCA D''AGUA', 'E', 902, 912, 922, 7, 1, 1, 2, "
            "'SP', 2.25, '2020-01-10', '2021-03-02', 'E')",
            "INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, IDtprod, COMPRIMENTO, SIT_REG) VALUES (503, 1003, "
            "'SERVICO MONTAGEM', 'S', 3, 1000.5, 'E')",
            "INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, SIT_REG) VALUES (504, 1004, 'APAGADO', 'E', 'X')",
            "INSERT INTO SIS_PRODUTO_PNCLIENTE (CODPROD, PN_CLIENTE, SIT_REG) VALUES (501, 'PN-A', 'E')",
            "INSERT INTO SIS_PRODUTO_PNCLIENTE (CODPROD, PN_CLIENTE, SIT_REG) VALUES (501, 'PN-B', 'E')",
            "INSERT INTO SIS_PRODUTO_ESTOQUE (CODPROD, PARTNUMBER, cGRP, cTIT, TE, SPE, SIT_REG) VALUES (501, 'P-1', 931, 941, "
            "1, 2, 'E')",
        };
        // One array entry is one statement: neighbouring literals with no comma between them are
        // joined, so a stray comma would send half an insert.
        for (const char *c : comandos) sql(QString::fromUtf8(c));
    }
    // Row 0 is skipped as the heading, and blank cells stay in the list, so a grid of 4 rows gives
    // 3 entries and a heading alone gives none.
    static QStringList coluna(const FlexGrid &g, int c) {
        QStringList l;
        for (int r = 1; r < g.Rows(); ++r) l << g.TextMatrix(r, c);
        return l;
    }
};

// Brings forward the tab pages that hold w, so that it shows.
inline void trazerAFrente(QWidget *w) {
    // A page's parent is the tab widget's inner stack, hence the two steps up; indexOf drops other
    // grandchildren. Climbing to the top brings forward every nested level, and a null w does
    // nothing.
    for (; w && w->parentWidget(); w = w->parentWidget())
        if (auto *abas = qobject_cast<QTabWidget *>(w->parentWidget()->parentWidget()); abas && abas->indexOf(w) >= 0)
            abas->setCurrentWidget(w);
}

// One notch of the mouse wheel, downwards, over w.
inline void rodar(QWidget *w) {
    // Qt counts wheel angles in eighths of a degree, so 120 is one 15-degree notch, and the minus
    // sign scrolls down.
    QWheelEvent e(QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    // Delivery is synchronous, so the event can live on the stack and its effect can be checked on
    // return.
    QCoreApplication::sendEvent(w, &e);
}

}  // namespace korv::teste

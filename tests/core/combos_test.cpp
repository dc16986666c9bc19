/*
 * Runs the combo fillers and field lookups of combos.h against real tables and checks both what
 * the box shows and what the program tells the user. Rows go in through the fixture's sql helper,
 * a filler or lookup reads them back, and the tests compare item texts, item data, returned codes
 * and the messages recorded by the scripted dialogs in dlg. Those messages add up within a case,
 * so the order of calls matters where their count is checked. Lookups are told apart by outcome: a
 * value, a not-found value, or an ErroBanco.
 */
#include "core/banco.h"
#include "core/catalogo.h"
#include "core/combos.h"
#include "support/banco_teste.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <functional>

using namespace korv;
using korv::teste::BancoTeste;

namespace {

// Copies the item texts in display order, so one comparison checks the content, the order and the
// number of items.
QStringList itens(const QComboBox &c) {
    QStringList l;
    for (int i = 0; i < c.count(); ++i) l << c.itemText(i);
    return l;
}

// The spacing and missing accents are part of the expected text, because the comparison with the
// recorded message is exact.
const QString NAO_LOCALIZADO = u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"_s;

class Combos : public BancoTeste {
protected:
    // Razao and fantasia are QVariant so that a case can store a real NULL, which is not the same
    // as an empty text. The status is a parameter because the fillers list rows with 'E' and leave
    // out those with 'X'.
    void fornecedor(const QVariant &razao, const QVariant &fantasia, const char *sit, int cmz = 1) {
        sql("INSERT INTO SIS_RS_FORNECEDOR (RAZAO_SOCIAL, FANTASIA, CMZ, IDtRS, SIT_REG) VALUES (?, ?, ?, 4, ?)",
            {razao, fantasia, cmz, QString::fromLatin1(sit)});
    }
};

// Five rows cover the rules together: the null name and the 'X' row drop out, and B, A, A comes
// back as A, A, B. The same box is filled again and again, so each expected list also proves that
// the earlier items were removed.
TEST_P(Combos, FillersListActiveValuesInOrderSkippingNulls) {
    fornecedor("B", "F1", "E");
    fornecedor(QVariant(QMetaType::fromType<QString>()), "F2", "E");
    fornecedor("A", "F3", "E");
    fornecedor("APAGADO", "F4", "X");
    fornecedor("A", "F5", "E", 2);
    QComboBox c;
    // Qt makes the first item added to an empty box the current one, so the box starts with both
    // an old item and an old choice that the fill has to drop.
    c.addItem("velho");
    CARREGAR_COMBO(&c, "SIS_RS_FORNECEDOR", "RAZAO_SOCIAL");
    EXPECT_EQ(itens(c), (QStringList{"A", "A", "B"}));  // duplicates kept
    // The fill picks no item: the text stays empty, as the screens' checks
    // of an unchosen box expect; a box that takes typing loses what it held.
    EXPECT_EQ(c.currentIndex(), -1);
    EXPECT_EQ(c.currentText(), "");
    QComboBox digitavel;
    digitavel.setEditable(true);
    digitavel.setEditText("digitado");
    int mudancas = 0;
    // Connected before the fill because Qt would otherwise select the first item inserted into the
    // empty box and emit this signal. The filler must end at index -1 without the signal being
    // seen on the way.
    QObject::connect(&digitavel, &QComboBox::currentIndexChanged, [&] { ++mudancas; });
    CARREGAR_COMBO(&digitavel, "SIS_RS_FORNECEDOR", "RAZAO_SOCIAL");
    EXPECT_EQ(itens(digitavel), (QStringList{"A", "A", "B"}));
    EXPECT_EQ(digitavel.currentIndex(), -1);
    EXPECT_EQ(digitavel.currentText(), "");
    EXPECT_EQ(mudancas, 0);  // no item was chosen, so nothing reacts as to a choice

    CARREGAR_COMBO_BANCO("CONFDRU", &c, "SIS_RS_FORNECEDOR", "RAZAO_SOCIAL");
    EXPECT_EQ(itens(c), (QStringList{"A", "A", "B"}));

    CARREGAR_COMBO_TODOS(&c, "SIS_RS_FORNECEDOR", "RAZAO_SOCIAL");
    EXPECT_EQ(itens(c), (QStringList{"A", "A", "B", "TODOS"}));
    EXPECT_EQ(c.currentText(), "TODOS");

    // The key is compared as a number, so the blanks around 2 do no harm, and only F5 was stored
    // with CMZ 2.
    CARREGAR_COMBO_FILTRO(&c, "SIS_RS_FORNECEDOR", "FANTASIA", "CMZ", " 2 ");
    EXPECT_EQ(itens(c), QStringList{"F5"});
    // The text filter looks at the name alone: F3 has CMZ 1 and F5 has CMZ 2, yet both match A.
    CARREGAR_COMBO_FILTRO_TEXTO(&c, "SIS_RS_FORNECEDOR", "FANTASIA", "RAZAO_SOCIAL", "A");
    EXPECT_EQ(itens(c), (QStringList{"F3", "F5"}));
    EXPECT_TRUE(dlg->textos().isEmpty());
}

// The supplier table is empty here. The first fillers must stay silent, then four others must each
// add exactly one message.
TEST_P(Combos, EmptyResultsMessageOnlyWhereTheFillerHasOne) {
    QComboBox c;
    c.addItem("velho");
    CARREGAR_COMBO(&c, "SIS_RS_FORNECEDOR", "RAZAO_SOCIAL");
    EXPECT_EQ(c.count(), 0);
    CARREGAR_COMBO_FILTRO(&c, "SIS_RS_FORNECEDOR", "RAZAO_SOCIAL", "CMZ", "9");
    CARREGAR_COMBO_DOC_TABELA(&c, "korvande_doc_relatorio", "RELATORIO");
    EXPECT_TRUE(dlg->textos().isEmpty());
    CARREGAR_COMBO_TODOS(&c, "SIS_RS_FORNECEDOR", "RAZAO_SOCIAL");
    EXPECT_EQ(itens(c), QStringList{"TODOS"});
    EXPECT_EQ(c.currentText(), "TODOS");

    CARREGAR_COMBO_FILTRO_TEXTO(&c, "SIS_RS_FORNECEDOR", "RAZAO_SOCIAL", "FANTASIA", "NADA");
    CARREGAR_COMBO_DOC(&c, "korvande_doc_pse_processo", "SEL", "PRC", "424242");
    CARREGAR_COMBO_DOC_CODIGO(&c, "korvande_doc_pse_processo", "SEL", "PRC", "424242");
    CARREGAR_COMBO_FILIAL(&c);
    EXPECT_EQ(c.count(), 0);
    EXPECT_EQ(dlg->textos(), QStringList(4, NAO_LOCALIZADO));
    const Mensagem *m = dlg->ultima();
    EXPECT_EQ(m->icone, Icone::Nenhum);
    EXPECT_TRUE(m->titulo.isEmpty());

    // A box that takes typing loses what it held also when nothing is found:
    // an earlier record's text would otherwise be looked up as this one's.
    sql("UPDATE korvande18_modulo SET SIT_REG = 'X'");
    QComboBox digitavel;
    digitavel.setEditable(true);
    const std::function<void()> enchimentos[] = {
        [&] { CARREGAR_COMBO(&digitavel, "SIS_RS_FORNECEDOR", "RAZAO_SOCIAL"); },
        [&] { CARREGAR_COMBO_FILTRO(&digitavel, "SIS_RS_FORNECEDOR", "RAZAO_SOCIAL", "CMZ", "9"); },
        [&] { CARREGAR_COMBO_DOC(&digitavel, "korvande_doc_pse_processo", "SEL", "PRC", "424242"); },
        [&] { CARREGAR_COMBO_FILIAL(&digitavel); },
        [&] { CARREGAR_COMBO_MODULO(&digitavel); },
    };
    // The old text is put back before each filler; otherwise the first one to clear the box would
    // hide a later one that does not.
    for (const auto &encher : enchimentos) {
        digitavel.setEditText("DO REGISTRO ANTERIOR");
        encher();
        EXPECT_EQ(digitavel.currentText(), "");
    }
}

// A key that cannot be read as a number is an error, even when empty, whereas a valid number
// without rows, such as the 9 used above, just gives an empty list.
TEST_P(Combos, NumericKeyThatIsNotANumberFails) {
    QComboBox c;
    EXPECT_THROW(CARREGAR_COMBO_FILTRO(&c, "SIS_RS_FORNECEDOR", "RAZAO_SOCIAL", "CMZ", ""), ErroBanco);
    EXPECT_THROW(CARREGAR_COMBO_DOC(&c, "korvande_doc_pse_processo", "SEL", "PRC", "ABC"), ErroBanco);
    EXPECT_THROW(BUSCAR_CAMPO_TEXTO(QString("x1"), "SIS_RS_FORNECEDOR", "CRS", "RAZAO_SOCIAL"), ErroBanco);
    EXPECT_THROW(CARREGAR_COMBO(&c, "TABELA_QUE_NAO_EXISTE", "X"), ErroBanco);
}

TEST_P(Combos, CatalogueStatusReportAndBranchFillers) {
    sql("INSERT INTO korvande_doc_pse_processo_status (IDPSE, STATUS_PROCESSO, SIT_REG) VALUES (2, 'PRONTO', 'E')");
    sql("INSERT INTO korvande_doc_pse_processo_status (IDPSE, STATUS_PROCESSO, SIT_REG) VALUES (1, 'EM ANDAMENTO', 'E')");
    sql("INSERT INTO korvande_doc_pse_processo_status (IDPSE, STATUS_PROCESSO, SIT_REG) VALUES (3, 'VELHO', 'X')");
    // Code 7 has the name that sorts last and code 8 the one that sorts first, so ordering by code
    // or by insertion would give the wrong list.
    sql("INSERT INTO korvande_doc_relatorio (cREL, RELATORIO, SIT_REG) VALUES (7, 'RELATORIO Z', 'E')");
    sql("INSERT INTO korvande_doc_relatorio (cREL, RELATORIO, SIT_REG) VALUES (8, 'RELATORIO A', 'E')");
    sql("INSERT INTO korvande_doc_relatorio_pse (PSE, cREL, SIT_REG) VALUES (500, 7, 'E')");
    sql("INSERT INTO korvande_doc_relatorio_pse (PSE, cREL, SIT_REG) VALUES (500, 8, 'E')");
    // A deleted second link to report 8. If link status were ignored, RELATORIO A would be listed
    // twice.
    sql("INSERT INTO korvande_doc_relatorio_pse (PSE, cREL, SIT_REG) VALUES (500, 8, 'X')");
    sql("INSERT INTO korvande_doc_relatorio_pse (PSE, cREL, SIT_REG) VALUES (501, 99, 'E')");  // no report row
    sql("INSERT INTO SIS_RS_EMPRESA (FANTASIA, NOME_FILIAL, IDcRS, SIT_REG) VALUES ('LOJA NORTE', 'Z FILIAL', 4, 'E')");
    // The branch names sort opposite to the FANTASIA shown: A FILIAL puts LOJA SUL before LOJA
    // NORTE. MATRIZ with IDcRS 3 and the 'X' row must not appear.
    sql("INSERT INTO SIS_RS_EMPRESA (FANTASIA, NOME_FILIAL, IDcRS, SIT_REG) VALUES ('LOJA SUL', 'A FILIAL', 4, 'E')");
    sql("INSERT INTO SIS_RS_EMPRESA (FANTASIA, NOME_FILIAL, IDcRS, SIT_REG) VALUES ('MATRIZ', 'M', 3, 'E')");
    sql("INSERT INTO SIS_RS_EMPRESA (FANTASIA, NOME_FILIAL, IDcRS, SIT_REG) VALUES ('FECHADA', 'B', 4, 'X')");

    QComboBox c;
    CARREGAR_COMBO_STATUS_PROCESSO(&c);
    EXPECT_EQ(itens(c), (QStringList{"EM ANDAMENTO", "PRONTO"}));
    CARREGAR_COMBO_RELATORIO_PSE(&c, "500");
    EXPECT_EQ(itens(c), (QStringList{"RELATORIO A", "RELATORIO Z"}));
    // Each report keeps its own code with its name, each branch its key.
    EXPECT_EQ(c.itemData(0).toInt(), 8);
    EXPECT_EQ(c.itemData(1).toInt(), 7);
    CARREGAR_COMBO_RELATORIO_PSE(&c, "501");
    EXPECT_EQ(c.count(), 0);
    CARREGAR_COMBO_FILIAL(&c);
    EXPECT_EQ(itens(c), (QStringList{"LOJA SUL", "LOJA NORTE"}));  // ordered by branch name
    EXPECT_EQ(c.itemData(0).toInt(), valor("SELECT CRS FROM SIS_RS_EMPRESA WHERE FANTASIA = 'LOJA SUL'").toInt());
    EXPECT_TRUE(dlg->textos().isEmpty());
    // RS_COMBO is shared state, so the fillers must not leave it open for whoever uses it next.
    EXPECT_FALSE(RS_COMBO.aberto());
}

TEST_P(Combos, FieldLookups) {
    fornecedor("D'ÁGUA LTDA", "X", "X", 7);
    // Read straight after the insert, since the next insert replaces the value.
    const qint64 crs = db().ultimoId();
    sql("INSERT INTO SIS_RS_FORNECEDOR (RAZAO_SOCIAL, IDtRS, SIT_REG) VALUES ('SEM CMZ', 4, 'E')");
    const qint64 semCmz = db().ultimoId();

    // A deleted row is found; apostrophes are plain text; no row gives 0.
    QComboBox c;
    // The first item added to this box becomes current, and the overload taking a combo searches
    // for that current text.
    c.addItem(u"D'ÁGUA LTDA"_s);
    EXPECT_EQ(BUSCAR_CODIGO(&c, "SIS_RS_FORNECEDOR", "RAZAO_SOCIAL", "CRS"), crs);
    EXPECT_EQ(BUSCAR_CODIGO(QString("NINGUEM"), "SIS_RS_FORNECEDOR", "RAZAO_SOCIAL", "CRS"), 0);
    // A null value gives the not-found value rather than a failure.
    EXPECT_EQ(BUSCAR_CODIGO(QString("SEM CMZ"), "SIS_RS_FORNECEDOR", "RAZAO_SOCIAL", "CMZ"), 0);
    // The column asked for holds the text SEM CMZ, which is no number, so the lookup throws; only
    // a null or a missing row gives 0.
    EXPECT_THROW(BUSCAR_CODIGO(QString("SEM CMZ"), "SIS_RS_FORNECEDOR", "RAZAO_SOCIAL", "RAZAO_SOCIAL"), ErroBanco);
    // A text given anew after its row was deleted: the live row, the one the
    // combo listed, is the one found; a table without a row status answers too.
    fornecedor("REPETIDA", "X", "X", 7);
    fornecedor("REPETIDA", "X", "E", 7);
    const qint64 viva = db().ultimoId();
    EXPECT_EQ(BUSCAR_CODIGO(QString("REPETIDA"), "SIS_RS_FORNECEDOR", "RAZAO_SOCIAL", "CRS"), viva);
    sql("INSERT INTO SIS_TAREFA (NOME_TAREFA) VALUES ('LIGAR')");
    const qint64 tarefa = db().ultimoId();
    EXPECT_EQ(BUSCAR_CODIGO(QString("LIGAR"), "SIS_TAREFA", "NOME_TAREFA", "CODIGO_TAREFA"), tarefa);
    // The postal codes' status is their homologation: a homologated row
    // before one that is not keeps its place.
    sql("INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, SIT_REG) VALUES (9701, '01397-000', 4, 'H'), (9702, '01397-000', 1, 'E')");
    // Preferring 'E' rows here, as for suppliers, would return 9702 and type 1 instead of 9701 and
    // type 4.
    EXPECT_EQ(BUSCAR_CODIGO(QString("01397-000"), "ZTR_CEP", "CEP", "IDcep"), 9701);
    EXPECT_EQ(BUSCAR_CODIGO(QString("01397-000"), "ZTR_CEP", "CEP", "IDtCEP"), 4);

    QLabel rotulo(QString::number(crs));
    EXPECT_EQ(BUSCAR_CAMPO_TEXTO(&rotulo, "SIS_RS_FORNECEDOR", "CRS", "RAZAO_SOCIAL"), u"D'ÁGUA LTDA"_s);
    // The row exists but its FANTASIA was never set. This text differs from the one for a missing
    // row, so a caller can tell the two apart.
    EXPECT_EQ(BUSCAR_CAMPO_TEXTO(QString::number(semCmz), "SIS_RS_FORNECEDOR", "CRS", "FANTASIA"),
              "VERIFICAR CAMPO NULO");
    EXPECT_EQ(BUSCAR_CAMPO_TEXTO(QString("999999"), "SIS_RS_FORNECEDOR", "CRS", "FANTASIA"), u"NÃO OBTIDO-STR"_s);
}

TEST_P(Combos, UltimoCodigoIsTheCallersOwnInsert) {
    Conexao &c = banco("KORVANDE");
    EXPECT_EQ(BUSCAR_ULTIMO_CODIGO("SIS_RS_TRANSPORTADORA", "CRS"), 0);  // nothing inserted there yet
    c.executar("INSERT INTO SIS_RS_TRANSPORTADORA (RAZAO_SOCIAL, SIT_REG) VALUES ('PRIMEIRA', 'E')");
    const qint64 primeira = c.ultimoId();
    c.executar("INSERT INTO SIS_RS_TRANSPORTADORA (RAZAO_SOCIAL, SIT_REG) VALUES ('SEGUNDA', 'E')");
    const qint64 segunda = c.ultimoId();
    c.executar("INSERT INTO SIS_RS_TRANSPORTADORA (RAZAO_SOCIAL, SIT_REG) VALUES ('TERCEIRA', 'E')");
    const qint64 terceira = c.ultimoId();
    // A later insert into another table does not disturb it.
    c.executar("INSERT INTO SIS_RS_SOCIO (RAZAO_SOCIAL, SIT_REG) VALUES ('S', 'E')");
    CONECTAR_BANCO("KORVANDE");
    // Three inserts went into this table and a newer one into SIS_RS_SOCIO, so the answer must be
    // the key of TERCEIRA and not simply the connection's latest insert.
    EXPECT_EQ(BUSCAR_ULTIMO_CODIGO("SIS_RS_TRANSPORTADORA", "CRS"), terceira);
    EXPECT_GT(segunda, primeira);
    EXPECT_EQ(valor("SELECT RAZAO_SOCIAL FROM SIS_RS_TRANSPORTADORA WHERE CRS = ?", {terceira}).toString(),
              "TERCEIRA");
    EXPECT_TRUE(CONEXAO_BANCO != nullptr && CONEXAO_ABERTA);  // the caller's connection stays
}

// TEST_P cases run only for the parameters an instantiation supplies; here each case runs once per
// database engine.
KORV_NOS_DOIS_MOTORES(Combos);

}  // namespace

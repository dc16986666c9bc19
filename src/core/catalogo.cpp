/*
 * Answers small lookups on the KORVANDE_DOC database (number by text, text by number, a form's
 * procedure) and fills combo boxes from its tables. Three private helpers hold the query patterns,
 * and most of the BUSCAR_ functions only supply them with table and column names. Each read takes
 * the connection from banco, puts its statement in the shared TEXTO_SQL and opens a Recordset on
 * it, so a lookup called in the middle of another replaces that text. A form's identity can be
 * read alone or, in one statement, together with the list of processes that belongs to it.
 */
#include "core/catalogo.h"

#include "core/combos.h"

#include "core/banco.h"
#include "core/consulta.h"
#include "platform/dialogs.h"

#include <QComboBox>

namespace korv {

namespace {

const QString KORVANDE_DOC = QStringLiteral("KORVANDE_DOC");

// Table and column names go into the statement as text, since SQL cannot bind them, and so must be
// constants of the program; the searched text is bound. Only rows with SIT_REG = 'E' count.
qint32 numeroPorTexto(const char *tabela, const char *coluna, const char *colunaTexto, const QString &texto) {
    Conexao &c = banco(KORVANDE_DOC);
    TEXTO_SQL = QStringLiteral("SELECT %1 FROM %2 WHERE SIT_REG = 'E' AND %3 = ?")
                    .arg(QLatin1String(coluna), QLatin1String(tabela), QLatin1String(colunaTexto));
    Recordset rs(&c, TEXTO_SQL, {texto});
    // Zero stands for no row, so a caller cannot tell it from a stored 0. The value is copied out
    // before the recordset closes.
    const qint32 r = rs.EOF_() ? 0 : inteiro32(rs, QLatin1String(coluna));
    rs.Close();
    FECHAR_CONEXAO();
    return r;
}

// Has three outcomes: `naoAchado` without a row, a fixed warning text when the row is there but
// the column is null, and otherwise the column's text. The first two are ordinary strings to the
// caller, who has to compare them to notice.
QString textoPorNumero(const char *tabela, const char *coluna, const char *colunaNumero, qint32 n,
                       const QString &naoAchado) {
    Conexao &c = banco(KORVANDE_DOC);
    TEXTO_SQL = QStringLiteral("SELECT %1 FROM %2 WHERE SIT_REG = 'E' AND %3 = ?")
                    .arg(QLatin1String(coluna), QLatin1String(tabela), QLatin1String(colunaNumero));
    Recordset rs(&c, TEXTO_SQL, {n});
    QString r;
    if (rs.EOF_()) r = naoAchado;
    else if (rs.nulo(QLatin1String(coluna))) r = QStringLiteral("VERIFICAR CAMPO NULO");
    else r = rs.texto(QLatin1String(coluna));
    rs.Close();
    FECHAR_CONEXAO();
    return r;
}

// Unlike numeroPorTexto, its own condition does not test SIT_REG; vivasPrimeiro supplies the end
// of the statement. Without a row the result is an invalid QVariant, which a caller can tell from
// a stored 0.
QVariant valorPorTexto(const char *tabela, const char *coluna, const char *colunaTexto, const QString &texto) {
    Conexao &c = banco(KORVANDE_DOC);
    TEXTO_SQL = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                    .arg(QLatin1String(coluna), QLatin1String(tabela), QLatin1String(colunaTexto)) +
                vivasPrimeiro(c, QLatin1String(tabela));
    Recordset rs(&c, TEXTO_SQL, {texto});
    QVariant r;
    if (!rs.EOF_()) r = rs.Fields(QLatin1String(coluna));
    rs.Close();
    FECHAR_CONEXAO();
    return r;
}

}  // namespace

qint32 BUSCAR_PSE(const QString &sel) { return numeroPorTexto("korvande_doc_pse_processo", "PSE", "SEL", sel); }

qint32 BUSCAR_IDPSE(const QString &status) {
    return numeroPorTexto("korvande_doc_pse_processo_status", "IDPSE", "STATUS_PROCESSO", status);
}

qint32 BUSCAR_PRC(const QString &nome) {
    return numeroPorTexto("korvande_doc_ast_procedimento", "PRC", "NOME_PROCEDIMENTO", nome);
}

qint32 BUSCAR_TOP(const QString &nome) { return numeroPorTexto("korvande_doc_ast_topico", "TOP", "NOME_TOPICO", nome); }

qint32 BUSCAR_AST(const QString &assunto) { return numeroPorTexto("korvande_doc_ast", "AST", "ASSUNTO", assunto); }

qint32 BUSCAR_CREL(const QString &relatorio) {
    return numeroPorTexto("korvande_doc_relatorio", "cREL", "RELATORIO", relatorio);
}

QString BUSCAR_SEL_PROCESSO(qint32 pse) {
    return textoPorNumero("korvande_doc_pse_processo", "SEL", "PSE", pse, QStringLiteral("SEM PSE"));
}

// The not-found text is written again in BUSCAR_IDENTIDADE_FORMULARIO; change both together, or
// the two lookups will differ for the same form.
QString BUSCAR_NOME_PROCEDIMENTO(qint32 cfs) {
    return textoPorNumero("korvande_doc_ast_procedimento", "NOME_PROCEDIMENTO", "CFS", cfs,
                          QStringLiteral("NÃO OBTIDO-STR"));
}

QVariant BUSCAR_CMS_MODULO(const QString &nome) { return valorPorTexto("korvande18_modulo", "CMS", "NOME_MODULO", nome); }

QVariant BUSCAR_CFS_FORMULARIO(const QString &formulario) {
    return valorPorTexto("korvande18_formulario", "CFS", "FORMULARIO", formulario);
}

void CARREGAR_COMBO_MODULO(QComboBox *combo) {
    Conexao &c = banco(KORVANDE_DOC);
    combo->clear();
    // Sorted by CMS, so the modules are listed in the order of that column and not by name.
    TEXTO_SQL = QStringLiteral("SELECT NOME_MODULO FROM korvande18_modulo WHERE SIT_REG = 'E' ORDER BY CMS");
    Recordset rs(&c, TEXTO_SQL);
    encherCombo(rs, combo, QStringLiteral("NOME_MODULO"), true);
}

// With `colunaCodigo` given, the code is read beside the text and is also the second sort key, so
// rows of equal text keep a fixed order.
void CARREGAR_COMBO_DOC(QComboBox *combo, const QString &tabela, const QString &coluna,
                        const QString &colunaChave, const QString &chave, const QString &colunaCodigo) {
    Conexao &c = banco(KORVANDE_DOC);
    combo->clear();
    if (colunaCodigo.isEmpty())
        TEXTO_SQL = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND SIT_REG = 'E' ORDER BY %1")
                        .arg(coluna, tabela, colunaChave);
    else
        TEXTO_SQL = QStringLiteral("SELECT %1, %4 FROM %2 WHERE %3 = ? AND SIT_REG = 'E' ORDER BY %1, %4")
                        .arg(coluna, tabela, colunaChave, colunaCodigo);
    // The key arrives as text but is bound as a number.
    const qint64 n = numeroDoTexto(chave);
    Recordset rs(&c, TEXTO_SQL, {n});
    encherCombo(rs, combo, coluna, true, colunaCodigo);
}

void CARREGAR_COMBO_DOC_CODIGO(QComboBox *combo, const QString &tabela, const QString &coluna,
                               const QString &colunaChave, const QString &chave) {
    CARREGAR_COMBO_DOC(combo, tabela, coluna, colunaChave, chave);
}

IdentidadeFormulario BUSCAR_IDENTIDADE_FORMULARIO(qint32 cfs) {
    Conexao &c = banco(KORVANDE_DOC);
    // The procedure of the form and, by its name, the procedure code, as the
    // two lookups would give them one after the other: each the first row
    // the database returns, in no order of its own.
    TEXTO_SQL = QStringLiteral(
        "SELECT P.NOME_PROCEDIMENTO AS NOME, "
        "(SELECT Q.PRC FROM korvande_doc_ast_procedimento Q "
        "WHERE Q.SIT_REG = 'E' AND Q.NOME_PROCEDIMENTO = P.NOME_PROCEDIMENTO LIMIT 1) AS PRC "
        "FROM korvande_doc_ast_procedimento P WHERE P.SIT_REG = 'E' AND P.CFS = ?");
    Recordset rs(&c, TEXTO_SQL, {cfs});
    IdentidadeFormulario r;
    // Stays false for both placeholder texts. Their code is then looked up by BUSCAR_PRC once this
    // recordset is closed, which gives 0 when no procedure bears that name.
    bool comNome = false;
    if (rs.EOF_()) {
        r.nomeProcedimento = QStringLiteral("NÃO OBTIDO-STR");
    } else if (rs.nulo(QStringLiteral("NOME"))) {
        r.nomeProcedimento = QStringLiteral("VERIFICAR CAMPO NULO");
    } else {
        r.nomeProcedimento = rs.texto(QStringLiteral("NOME"));
        r.prc = inteiro32(rs, QStringLiteral("PRC"));
        comNome = true;
    }
    rs.Close();
    FECHAR_CONEXAO();
    // The not-found texts are looked up like any name (normally none).
    if (!comNome) r.prc = BUSCAR_PRC(r.nomeProcedimento);
    return r;
}

// Only builds the read and runs nothing. The test of S.SIT_REG sits in the join and not in a
// WHERE, which would drop the row of a procedure without live processes and lose its identity too.
// A code with three processes gives three rows, each repeating NOME and PRC.
LeituraPrevista leituraIdentidadeEOpcoes(qint32 cfs) {
    // The form's first procedure, as BUSCAR_IDENTIDADE_FORMULARIO reads it,
    // beside each process of its code in the order of CARREGAR_COMBO_DOC
    // (one row with no process where the code has none).
    return {&banco(KORVANDE_DOC), QStringLiteral(
        "SELECT I.NOME, I.PRC, S.PSE, S.SEL FROM (SELECT P.NOME_PROCEDIMENTO AS NOME, "
        "(SELECT Q.PRC FROM korvande_doc_ast_procedimento Q "
        "WHERE Q.SIT_REG = 'E' AND Q.NOME_PROCEDIMENTO = P.NOME_PROCEDIMENTO LIMIT 1) AS PRC "
        "FROM korvande_doc_ast_procedimento P WHERE P.SIT_REG = 'E' AND P.CFS = ? LIMIT 1) I "
        "LEFT JOIN korvande_doc_pse_processo S ON S.PRC = I.PRC AND S.SIT_REG = 'E' ORDER BY S.SEL, S.PSE"), {cfs}};
}

// Returns false when the form has no procedure or its name is null, leaving `id` and `opcoes` as
// they were; the placeholder texts for those cases come from BUSCAR_IDENTIDADE_FORMULARIO.
bool BUSCAR_IDENTIDADE_E_OPCOES(qint32 cfs, IdentidadeFormulario &id, QComboBox *opcoes) {
    const LeituraPrevista leitura = leituraIdentidadeEOpcoes(cfs);
    Conexao &c = *leitura.c;
    TEXTO_SQL = leitura.sql;
    Recordset rs(&c, TEXTO_SQL, leitura.valores, Leitura::Fluxo);
    if (rs.EOF_() || rs.nulo(QStringLiteral("NOME"))) {
        rs.Close();
        FECHAR_CONEXAO();
        return false;
    }
    // The identity is taken from the first row without moving on, because that row also carries
    // the first process for the list.
    id.nomeProcedimento = rs.texto(QStringLiteral("NOME"));
    id.prc = inteiro32(rs, QStringLiteral("PRC"));
    // Cleared only now that the read is known to have an identity, so a false return keeps the old
    // entries.
    opcoes->clear();
    // A code without processes: the list is read as empty.
    if (rs.nulo(QStringLiteral("PSE"))) rs.MoveNext();
    encherCombo(rs, opcoes, QStringLiteral("SEL"), true, QStringLiteral("PSE"));
    return true;
}

}  // namespace korv

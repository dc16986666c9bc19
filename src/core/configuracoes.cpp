/*
 * Reads and creates settings rows in the CONFDRU database, and builds fixed-layout texts and
 * report header columns from values it is given. The settings readers connect, copy the result out
 * and close the shared connection before returning, with a default when no active row exists.
 * COMPLETAR_LINHAS_SEGURANCA works on its caller's connection instead and leaves it open. The date
 * and code builders cut or pad by position and do not check their input.
 */
#include "core/configuracoes.h"

#include "core/banco.h"
#include "core/consulta.h"
#include "platform/sistema.h"

#include <QSqlRecord>

namespace korv {

namespace {

const QString CONFDRU = QStringLiteral("CONFDRU");

// VB's Mid: characters from a 1-based position, nothing past the end.
QString meio(const QString &s, int inicio, int n) { return s.mid(inicio - 1, n); }

// The width is a minimum and leaves out the sign: -5 at width 3 gives "-005", and 1234 at width 3
// stays "1234". Widening to 64 bits before qAbs keeps the lowest 32-bit value from overflowing.
QString comZeros(qint32 v, int largura) {
    const QString d = QString::number(qAbs(qint64(v)));
    const QString z = d.size() < largura ? QString(largura - d.size(), QLatin1Char('0')) + d : d;
    return v < 0 ? QStringLiteral("-") + z : z;
}

// The installation's offset: the zone code "ADT" with its summer-time flag;
// any other setting, or none, gives no offset.
QString deslocamento(const QVariant &hv, const QVariant &zona) {
    // The comparisons are exact, so a lower-case "s" or "n" in the flag gives no offset.
    if (zona.isNull() || hv.isNull() || zona.toString() != QLatin1String("ADT")) return QString();
    if (hv.toString() == QLatin1String("S")) return QStringLiteral("-02:00");
    if (hv.toString() == QLatin1String("N")) return QStringLiteral("-03:00");
    return QString();
}

}  // namespace

qint32 BUSCAR_CONFDRU_NUMERO(const QString &tabela, const QString &coluna, qint16 cRSS) {
    Conexao &c = banco(CONFDRU);
    // Table and column are spliced in as written and must be program constants; only cRSS is
    // bound.
    TEXTO_SQL = QStringLiteral("SELECT %1 FROM %2 WHERE cRSS = ? AND SIT_REG = 'E'").arg(coluna, tabela);
    Recordset rs(&c, TEXTO_SQL, {cRSS});
    const qint32 r = rs.EOF_() ? 0 : inteiro32(rs, coluna);
    rs.Close();
    FECHAR_CONEXAO();
    return r;
}

QString BUSCAR_CONFDRU_TEXTO(const QString &tabela, const QString &coluna, qint32 cRSS) {
    Conexao &c = banco(CONFDRU);
    TEXTO_SQL = QStringLiteral("SELECT %1 FROM %2 WHERE cRSS = ? AND SIT_REG = 'E'").arg(coluna, tabela);
    Recordset rs(&c, TEXTO_SQL, {cRSS});
    // A null setting reads as switched off, like a missing row.
    const QString r = (rs.EOF_() || rs.nulo(coluna)) ? QStringLiteral("N") : rs.texto(coluna);
    rs.Close();
    FECHAR_CONEXAO();
    return r;
}

namespace {

// The two lists must stay in step. The values start at the second column, since cRSS is supplied
// apart: ten columns, nine values, with 90 falling on PRZ_VS and 'E' on SIT_REG.
const char *const COLUNAS_SEGURANCA = "cRSS, CTRL_PC, CTRL_VS, PRZ_VS, ACESSO_GERAL, SIN, SOUT, CTRLGER, CTRLUSER, SIT_REG";
const char *const VALORES_SEGURANCA = "'N', 'N', 90, 'C/SHA', 'N', 'N', 'S', 'S', 'E'";

}  // namespace

// Calling it again changes nothing while an active row exists. A row of another status does not
// count, so a new one is added beside it.
void CRIAR_LINHA_SEGURANCA(qint32 cRSS) {
    Conexao &c = banco(CONFDRU);
    TEXTO_SQL = QStringLiteral("SELECT ID FROM CONFDRU_SEGURANCA WHERE cRSS = ? AND SIT_REG = 'E'");
    Recordset rs(&c, TEXTO_SQL, {cRSS});
    const bool existe = !rs.EOF_();
    rs.Close();
    if (!existe) {
        TEXTO_SQL = QStringLiteral("INSERT INTO CONFDRU_SEGURANCA (%1) VALUES (?, %2)")
                        .arg(QLatin1String(COLUNAS_SEGURANCA), QLatin1String(VALORES_SEGURANCA));
        c.executar(TEXTO_SQL, {cRSS});
    }
    FECHAR_CONEXAO();
}

// Does for all active KORVANDE_REGCLI rows, in one statement, what CRIAR_LINHA_SEGURANCA does for
// one. The connection must reach both tables.
void COMPLETAR_LINHAS_SEGURANCA(Conexao &c) {
    c.executar(QStringLiteral("INSERT INTO CONFDRU_SEGURANCA (%1) SELECT R.cRSS, %2 FROM KORVANDE_REGCLI R "
                              "WHERE R.SIT_REG = 'E' AND NOT EXISTS (SELECT 1 FROM CONFDRU_SEGURANCA S "
                              "WHERE S.cRSS = R.cRSS AND S.SIT_REG = 'E')")
                   .arg(QLatin1String(COLUNAS_SEGURANCA), QLatin1String(VALORES_SEGURANCA)));
}

// Expects dd/mm/yyyy and hh:mm:ss. The time is not shifted, only labelled: "14:07:09" with zone
// "ADT" and flag "N" ends as "T14:07:09-03:00". Missing characters give shorter parts, so two
// empty texts without an offset give "--T::".
QString FORMATAR_DATAHORA_UTC(const QString &data, const QString &hora) {
    Conexao &c = banco(CONFDRU);
    // Every row, in the order the server gives them: the first one counts.
    TEXTO_SQL = QStringLiteral("SELECT * FROM CONFDRU_GERAL");
    Recordset rs(&c, TEXTO_SQL);
    const QString offset =
        rs.EOF_() ? QString() : deslocamento(rs.Fields(QStringLiteral("HV")), rs.Fields(QStringLiteral("UTC")));
    rs.Close();
    FECHAR_CONEXAO();
    return meio(data, 7, 4) + QLatin1Char('-') + meio(data, 4, 2) + QLatin1Char('-') + meio(data, 1, 2) +
           QLatin1Char('T') + meio(hora, 1, 2) + QLatin1Char(':') + meio(hora, 4, 2) + QLatin1Char(':') +
           meio(hora, 7, 2) + offset;
}

void CARREGAR_DADOS_EMPRESA_RELATORIO(QSqlRecord &linha, const QString &empresaSistema, const DadosEmpresa &d) {
    auto por = [&linha](const char *coluna, const QString &valor, bool sempre) {
        const QString nome = QLatin1String(coluna);
        // QSqlRecord ignores a value set on a column it lacks, so a wrong report layout would go
        // unnoticed. The check comes before the test for an empty value, so it fails even with
        // nothing to write; columns set earlier stay set.
        if (linha.indexOf(nome) < 0) throw ErroBanco(QStringLiteral("coluna inexistente: ") + nome);
        // An empty value leaves what the row already holds. Only the company name, passed with
        // true, overwrites even when empty.
        if (sempre || !valor.isEmpty()) linha.setValue(nome, valor);
    };
    por("NOME_EMPRESA", empresaSistema, true);
    por("ENDERECO_EMPRESA", d.ENDERECO, false);
    por("CIDADE_EMPRESA", d.CID_EST, false);
    por("FONE_EMPRESA", d.FONE, false);
    por("FAX_EMPRESA", d.FAX, false);
    por("EMAIL_EMPRESA", d.EMAIL, false);
    por("SITE_EMPRESA", d.SITE, false);
    por("MENSAGEM_EMPRESA", d.MENSAGEM, false);
    por("CNPJ_EMPRESA", d.CGC, false);
    por("IE_EMPRESA", d.INSCREST, false);
    por("CCM_EMPRESA", d.CCM, false);
    por("SAC_EMPRESA", d.SAC, false);
    por("HRAT_EMPRESA", d.HRAT, false);
}

// The result is 0 whatever the name is, so it says nothing about success. Names over 15 characters
// are cut.
int OBTER_NOME_COMPUTADOR(QString &nome) {
    nome = NOME_COMPUTADOR().left(15);
    return 0;
}

// Characters 7 to 10, 4 to 5 and 1 to 2 of dd/mm/yyyy become yyyy-mm-dd; an empty text gives "--".
QString FORMATAR_DATA_ISO(const QString &data) {
    return meio(data, 7, 4) + QLatin1Char('-') + meio(data, 4, 2) + QLatin1Char('-') + meio(data, 1, 2);
}

// n is not padded. Values 12, 5, 7, 1234 and 42 give "12A000000005B007C1234D000042E": 1234
// outgrows its three digits, so a reader must split at the letters, not at fixed positions.
QString MONTAR_CODIGO_COMPOSTO(qint32 n, qint32 a, qint32 b, qint32 c, qint32 d) {
    return QString::number(n) + QLatin1Char('A') + comZeros(a, 9) + QLatin1Char('B') + comZeros(b, 3) +
           QLatin1Char('C') + comZeros(c, 3) + QLatin1Char('D') + comZeros(d, 6) + QLatin1Char('E');
}

}  // namespace korv

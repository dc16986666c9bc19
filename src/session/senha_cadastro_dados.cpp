/*
 * Reads and writes the rows behind the password register: the user's status in SIS_SRS_USUARIO and
 * his login, password and rights in SISINI_ACESSO. The reading functions open the KORVANDE
 * connection themselves, keep the row as loaded in a LinhaCarregada and close the connection
 * again. The screen hands that row back to the writing functions, which run on the caller's
 * connection and pass it to gravarAlteracao for comparison. Most statements go through the shared
 * TEXTO_SQL, so its text lasts only until the next one is built.
 */
#include "session/senha_cadastro_dados.h"

#include "core/banco.h"
#include "core/globais.h"
#include "session/acesso_supervisor.h"
#include "session/usuario_lista.h"

#include <QDate>
#include <QSqlRecord>
#include <QTime>

namespace korv {

namespace {

// The system date when it is already set, otherwise this machine's own date, as year-month-day
// text.
QString hoje() {
    return DATA_SISTEMA_SQL.isEmpty() ? QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) : DATA_SISTEMA_SQL;
}

}  // namespace

std::optional<UsuarioSenha> lerUsuarioSenha(qint32 cus) {
    std::optional<UsuarioSenha> r;
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    // What a later change of status compares with, read first.
    const LinhaCarregada lida = carregarLinha(c, QStringLiteral("SIS_SRS_USUARIO"), {QStringLiteral("CUS")}, {cus},
                                              {QStringLiteral("SPS"), QStringLiteral("SIT_REG")});
    TEXTO_SQL = sqlVisaoUsuario(QStringLiteral("T.CUS = ?"));
    Recordset rs(&c, TEXTO_SQL, {cus});
    if (!rs.EOF_()) {
        UsuarioSenha u;
        u.nome = rs.texto(QStringLiteral("NOME"));
        lerVinculoUsuario(rs, u);
        // Because this row was read before the view, a change made between the two reads shows up
        // as a difference at the save instead of passing unnoticed.
        u.lida = lida;
        r = u;
    }
    rs.Close();
    FECHAR_CONEXAO();
    return r;
}

std::optional<AcessoSenha> lerAcessoSenha(qint32 cus, const QStringList &colunasDireitos, LinhaCarregada &lida) {
    std::optional<AcessoSenha> r;
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    TEXTO_SQL = QStringLiteral("SELECT * FROM SISINI_ACESSO WHERE SIT_REG = 'E' AND CUS = ?");
    Recordset rs(&c, TEXTO_SQL, {cus});
    // The key is set before the row is looked at, so a user with no active row still leaves `lida`
    // naming him, without values from a user shown earlier.
    lida = {QStringLiteral("SISINI_ACESSO"), {QStringLiteral("CUS")}, {cus}, {}};
    if (!rs.EOF_()) lida.lerDe(rs.query().record());
    if (!rs.EOF_()) {
        AcessoSenha a;
        // A null level leaves `nivel` empty, which keeps it apart from a stored 0.
        if (!rs.nulo(QStringLiteral("NA_SHA"))) a.nivel = rs.numero(QStringLiteral("NA_SHA"));
        a.pc = rs.texto(QStringLiteral("P_PC"));
        for (const QString &coluna : colunasDireitos) a.direitos.insert(coluna, rs.texto(coluna));
        a.especifico = rs.texto(QStringLiteral("P_ESPCF"));
        r = a;
    }
    rs.Close();
    FECHAR_CONEXAO();
    return r;
}

// Loads just the two columns that trocarSenhaAcesso writes.
LinhaCarregada lerSenhaAcesso(qint32 cus) {
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    TEXTO_SQL = QStringLiteral("SELECT ACESSO, USUARIO FROM SISINI_ACESSO WHERE SIT_REG = 'E' AND CUS = ?");
    Recordset rs(&c, TEXTO_SQL, {cus});
    LinhaCarregada lida{QStringLiteral("SISINI_ACESSO"), {QStringLiteral("CUS")}, {cus}, {}};
    if (!rs.EOF_()) lida.lerDe(rs.query().record());
    rs.Close();
    FECHAR_CONEXAO();
    return lida;
}

// The pattern is bound as it comes, so any wildcard must already be in it. Operation 2032 with the
// pattern MAR% gives two conditions, the name and T.SPS BETWEEN 856 AND 857, but a single bound
// value.
ConsultaUsuarios consultaUsuariosSenha(int pse, const std::optional<QString> &padraoNome, const QString &ordenar) {
    QStringList cond;
    ConsultaUsuarios q;
    if (padraoNome) {
        cond << QStringLiteral("T.NOME LIKE ?");
        q.valores << *padraoNome;
    }
    switch (pse) {
    case 2030: cond << QStringLiteral("T.SPS BETWEEN 855 AND 855"); break;
    case 2031:
    case 2034:
    case 2035: cond << QStringLiteral("T.SPS = 856"); break;
    case 2032:
    case 2033: cond << QStringLiteral("T.SPS BETWEEN 856 AND 857"); break;
    case 2036: cond << QStringLiteral("T.SPS = 858"); break;
    // Other operation codes add no status condition.
    default: break;
    }
    q.sql = sqlListaUsuarios(cond, ordenar);
    return q;
}

// Also true when the user has just an inactive row, which incluirAcessoSenha then replaces.
bool semAcessoAtivo(Conexao &c, qint32 cus) {
    TEXTO_SQL = QStringLiteral("SELECT CUS FROM SISINI_ACESSO WHERE SIT_REG = 'E' AND CUS = ?");
    Recordset rs(&c, TEXTO_SQL, {cus});
    const bool sem = rs.EOF_();
    rs.Close();
    return sem;
}

// Must run only after semAcessoAtivo has answered true: the delete goes by the code alone and
// would take an active row too.
void incluirAcessoSenha(Conexao &c, const QString &cus, const QVariant &hash, const QVariant &login) {
    // A row left inactive under the same code gives way to the new one.
    TEXTO_SQL = QStringLiteral("SELECT CUS FROM SISINI_ACESSO WHERE CUS = ?");
    Recordset velho(&c, TEXTO_SQL, {cus.toInt()});
    const bool haVelho = !velho.EOF_();
    velho.Close();
    if (haVelho) c.executar(QStringLiteral("DELETE FROM SISINI_ACESSO WHERE CUS = ?"), {cus.toInt()});
    const qint32 sessao = usuarioDaSessao();
    TEXTO_SQL = QStringLiteral(
        "INSERT INTO SISINI_ACESSO (CUS, ACESSO, USUARIO, CF_CAD, DT_ATUA, DT_EM, HR_EM, SIT_REG) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, 'E')");
    // An empty code or a session without a user is stored as null, not 0. DT_ATUA and DT_EM both
    // start as today, so the password's validity counts from the creation.
    c.executar(TEXTO_SQL, {cus.isEmpty() ? QVariant() : QVariant(cus.toInt()), hash, login,
                           sessao ? QVariant(sessao) : QVariant(), hoje(), hoje(),
                           QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))});
}

void conferirUsuarioVivo(Conexao &c, qint32 cus) {
    // The lock holds until the caller's transaction ends, so no other station can delete the user
    // between this check and the writes that follow.
    QSqlQuery q = c.executar(QStringLiteral("SELECT SIT_REG FROM SIS_SRS_USUARIO WHERE CUS = ? FOR UPDATE"), {cus});
    bool algum = false, vivo = false;
    while (q.next()) {
        algum = true;
        if (textoValor(q.value(0)) == QLatin1String("E")) vivo = true;
    }
    // If several rows share the code, one live row is enough.
    if (algum && !vivo) throw AlteracaoRecusada({QStringLiteral("SIT_REG")});
}

void alterarDireitosSenha(Conexao &c, const LinhaCarregada &lida, const QMap<QString, QVariant> &direitos) {
    gravarAlteracao(c, lida, direitos, {});
}

void trocarSenhaAcesso(Conexao &c, const LinhaCarregada &lida, const QVariant &hash, const QVariant &login) {
    // Only the password and the login: the date the password's term counts
    // from is the user's own change's (or the access row's creation).
    QMap<QString, QVariant> novos;
    novos.insert(QStringLiteral("ACESSO"), hash);
    novos.insert(QStringLiteral("USUARIO"), login);
    gravarAlteracao(c, lida, novos, {});
}

void gravarSituacaoUsuarioSenha(Conexao &c, qint32 cus, const QString &spsNovo, const LinhaCarregada *lida) {
    // The loaded row counts only if it holds values and its key is this user: one loaded for user
    // 12 is passed over when `cus` is 15, and the plain update below runs without comparing. When
    // it applies but was loaded as not live, the function returns without writing or refusing.
    if (lida && !lida->vazia() && lida->valoresChave == QVariantList{cus}) {
        // Only a live user is moved: a deleted user is not revived here.
        if (textoValor(lida->lido(QStringLiteral("SIT_REG"))) != QLatin1String("E")) return;
        LinhaCarregada linha = *lida;
        // Done on a copy, so the screen's loaded row keeps its own list of compared columns.
        linha.conferidas << QStringLiteral("SIT_REG");
        QMap<QString, QVariant> novos;
        if (!spsNovo.isEmpty()) novos.insert(QStringLiteral("SPS"), spsNovo.toInt());
        // The state written again as a stamp, so that it is compared also
        // where the status stays as it is: a user another station deleted
        // since refuses the save.
        gravarAlteracao(c, linha, novos, {{QStringLiteral("SIT_REG"), QStringLiteral("E")}});
        return;
    }
    // Without a loaded row the WHERE clause is the only check: a deleted user matches no row and
    // the caller gets no AlteracaoRecusada.
    if (spsNovo.isEmpty()) {
        TEXTO_SQL = QStringLiteral("UPDATE SIS_SRS_USUARIO SET SIT_REG = 'E' WHERE CUS = ? AND SIT_REG = 'E'");
        c.executar(TEXTO_SQL, {cus});
    } else {
        // Only a live user is moved: a deleted user is not revived here.
        TEXTO_SQL = QStringLiteral("UPDATE SIS_SRS_USUARIO SET SPS = ?, SIT_REG = 'E' WHERE CUS = ? AND SIT_REG = 'E'");
        c.executar(TEXTO_SQL, {spsNovo.toInt(), cus});
    }
}

// A new password does not move this date by itself, since trocarSenhaAcesso leaves DT_ATUA alone.
// A user with no active access row is left untouched.
void renovarValidadeSenha(Conexao &c, qint32 cus) {
    c.executar(QStringLiteral("UPDATE SISINI_ACESSO SET DT_ATUA = ? WHERE CUS = ? AND SIT_REG = 'E'"), {hoje(), cus});
}

}  // namespace korv

/*
 * Reads and writes rows of SIS_SRS_USUARIO for the user register and looks up the entity a user is
 * linked to. lerUsuarioCadastro fills a LinhaCarregada with the values as read, and
 * alterarUsuarioCadastro needs that object later, so a read comes before an alteration. Inclusion
 * and alteration work on the connection the caller passes, while the reads and the deletion take
 * KORVANDE themselves and call FECHAR_CONEXAO when done. Deletion only sets SIT_REG to 'X', and
 * since the reads ask for 'E', a deleted row drops out of them.
 */
#include "session/usuario_cadastro_dados.h"

#include "core/banco.h"
#include "core/entidades.h"
#include "core/globais.h"
#include "core/transacao_repetida.h"
#include "session/acesso_supervisor.h"
#include "session/senha_cadastro_dados.h"

#include <QDate>
#include <QTime>

namespace korv {

namespace {

// An empty text becomes an invalid QVariant, so an unfilled field is bound as no value instead of
// as an empty string.
QVariant nulo(const QString &s) { return s.isEmpty() ? QVariant() : QVariant(s); }

}  // namespace

std::optional<EntidadeUsuario> lerEntidadeUsuario(int idtRS, bool matriz, const QString &razaoSocial,
                                                  const QVariant &crs) {
    std::optional<EntidadeUsuario> r;
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    TEXTO_SQL = QStringLiteral("SELECT RAZAO_SOCIAL, CRS, IDcRS, IDtRS") + (matriz ? QStringLiteral(", CMZ") : QString()) +
                QStringLiteral(" FROM ") + tabelaDaEntidade(idtRS) +
                QStringLiteral(" WHERE RAZAO_SOCIAL = ? AND (IDcRS IS NULL OR IDcRS <> 4) AND SIT_REG = 'E'");
    // Values follow the order of the ? marks: the name first, then the CRS added below when the
    // caller gave one.
    QVariantList valores{razaoSocial};
    if (crs.isValid()) {
        TEXTO_SQL += QStringLiteral(" AND CRS = ?");
        valores << crs;
    }
    Recordset rs(&c, TEXTO_SQL, valores);
    // Only the first row is taken, so passing crs is what settles a name that several entities
    // share.
    if (!rs.EOF_()) {
        EntidadeUsuario e;
        e.crs = rs.texto(QStringLiteral("CRS"));
        e.idtRS = rs.texto(QStringLiteral("IDtRS"));
        e.idcRS = rs.texto(QStringLiteral("IDcRS"));
        // CMZ is in the select list only when matriz is true, so that test has to come before the
        // column is touched.
        if (matriz && !rs.nulo(QStringLiteral("CMZ"))) e.cmz = rs.texto(QStringLiteral("CMZ"));
        e.razaoSocial = rs.texto(QStringLiteral("RAZAO_SOCIAL"));
        r = e;
    }
    rs.Close();
    FECHAR_CONEXAO();
    return r;
}

ConsultaUsuarios consultaUsuariosCadastro(int pse, const std::optional<QString> &padraoNome,
                                          const std::optional<int> &codigo, const QString &ordenar) {
    QStringList cond;
    ConsultaUsuarios q;
    // The name pattern wins: when both a pattern and a code are given, the code is ignored.
    if (padraoNome) {
        cond << QStringLiteral("T.NOME LIKE ?");
        q.valores << *padraoNome;
    } else if (codigo) {
        cond << QStringLiteral("T.CUS = ?");
        q.valores << *codigo;
    }
    // Another operation adds no status condition. For pse 106 with code 12 the conditions are
    // T.CUS = ? and T.SPS = 858, with 12 as the only bound value.
    if (pse == 89)
        cond << QStringLiteral("T.SPS BETWEEN 855 AND 858");
    else if (pse == 105)
        cond << QStringLiteral("T.SPS BETWEEN 855 AND 857");
    else if (pse == 106)
        cond << QStringLiteral("T.SPS = 858");
    q.sql = sqlListaUsuarios(cond, ordenar);
    return q;
}

std::optional<UsuarioCadastro> lerUsuarioCadastro(qint32 cus, LinhaCarregada &lida) {
    std::optional<UsuarioCadastro> r;
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    TEXTO_SQL = sqlVisaoUsuario(QStringLiteral("T.CUS = ?"));
    Recordset rs(&c, TEXTO_SQL, {cus});
    // Set before the row is tested, so the caller has the key even when no user is found.
    lida = {QStringLiteral("SIS_SRS_USUARIO"), {QStringLiteral("CUS")}, {cus}, {}};
    if (!rs.EOF_()) {
        // These are the columns alterarUsuarioCadastro may write. A column added to its map
        // belongs here too, so that its value as loaded is known.
        for (const char *col : {"NOME", "IDtRS", "CRS", "SPS", "SIT_REG"})
            lida.lidos.insert(QLatin1String(col), rs.Fields(QLatin1String(col)));
        // An alteration, a block or a release of a user another station
        // deleted since he was shown is refused, not written on the deleted row.
        lida.soLinhaViva();
        UsuarioCadastro u;
        u.cus = rs.texto(QStringLiteral("CUS"));
        u.nome = rs.texto(QStringLiteral("NOME"));
        lerVinculoUsuario(rs, u);
        // STATUS is joined through SPS, so without an SPS both fields stay unset.
        if (!rs.nulo(QStringLiteral("SPS"))) {
            u.sps = rs.texto(QStringLiteral("SPS"));
            u.status = rs.texto(QStringLiteral("STATUS"));
        }
        r = u;
    }
    rs.Close();
    FECHAR_CONEXAO();
    return r;
}

void incluirUsuarioCadastro(Conexao &c, const DadosUsuario &d) {
    const qint32 sessao = usuarioDaSessao();
    // The system date wins over the computer's clock when it is set, while the time below is read
    // from the clock in either case.
    const QString data =
        DATA_SISTEMA_SQL.isEmpty() ? QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) : DATA_SISTEMA_SQL;
    TEXTO_SQL = QStringLiteral(
        "INSERT INTO SIS_SRS_USUARIO (NOME, cRS, IDtRS, CF_CAD, DT_EM, HR_EM, SPS, SIT_REG) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, 'E')");
    // The order matches the column list above. A session user of 0 leaves CF_CAD null.
    c.executar(TEXTO_SQL, {nulo(d.nome), nulo(d.crs), nulo(d.idtRS), sessao ? QVariant(sessao) : QVariant(), data,
                           QTime::currentTime().toString(QStringLiteral("HH:mm:ss")), nulo(d.spsNovo)});
}

void alterarUsuarioCadastro(Conexao &c, const LinhaCarregada &lida, int pse, const DadosUsuario &d) {
    // A change of status, or an alteration: only what changed since the
    // user was shown, unless another station changed it meanwhile.
    QMap<QString, QVariant> novos{{QStringLiteral("SIT_REG"), QStringLiteral("E")}};
    // A status operation leaves the name and the link out, whatever the screen holds: 105 with
    // spsNovo "858" writes SIT_REG and SPS alone.
    if (pse == 105 || pse == 106) {
        if (!d.spsNovo.isEmpty()) novos.insert(QStringLiteral("SPS"), d.spsNovo.toInt());
    } else {
        // An empty code or type keeps the stored link, whereas an empty name is written as null.
        if (!d.crs.isEmpty()) novos.insert(QStringLiteral("CRS"), d.crs.toInt());
        if (!d.idtRS.isEmpty()) novos.insert(QStringLiteral("IDtRS"), d.idtRS.toInt());
        novos.insert(QStringLiteral("NOME"), nulo(d.nome));
    }
    // Status and password validity share one transaction: when gravarAlteracao throws, the renewal
    // is not reached.
    emTransacao(c, [&] {
        gravarAlteracao(c, lida, novos);
        // A release restarts the password's validity, as the password
        // register's does: a user blocked by its expiry would be blocked
        // again at his login.
        if (pse == 106) renovarValidadeSenha(c, lida.valoresChave.value(0).toInt());
    });
}

void excluirUsuarioCadastro(qint32 cus) {
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    TEXTO_SQL = QStringLiteral("UPDATE SIS_SRS_USUARIO SET SIT_REG = 'X' WHERE CUS = ?");
    c.executar(TEXTO_SQL, {cus});
    FECHAR_CONEXAO();
}

}  // namespace korv

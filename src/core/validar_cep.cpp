/*
 * Decides whether a postal code may be registered, whether it suits the operation at hand and
 * whether its record may be deleted. Each check reads through the shared connection, releases it
 * before showing a message and returns false for a refusal. The deletion check first finds which
 * tables of the connected database hold addresses by IDcep, joins them into one derived table and
 * looks for a use there, then reads the record's own status. The same search for tables gives
 * callers the list of address tables.
 */
#include "core/validar_cep.h"

#include "core/banco.h"
#include "core/digitos.h"
#include "core/globais.h"
#include "platform/dialogs.h"

#include "core/entidades.h"

#include <QSqlRecord>
#include <QStringList>
#include <algorithm>

namespace korv {

namespace {
const QString KORVANDE = QStringLiteral("KORVANDE");
// The mask of a field with nothing typed. It is compared whole, so an empty string does not count
// as this value.
const QString CEP_VAZIO = QStringLiteral("_____-___");
}  // namespace

// The checks run in a fixed order: complete suffix, existing record, suffix range. A code that
// fails the last two is therefore reported as already registered.
bool VALIDAR_CEP_CADASTRO(qint16 pse, qint16 idtcep, qint32 cmun, qint32 cbairro, qint16 clg, const QString &cep,
                          const QString &endereco) {
    Q_UNUSED(cmun);
    // A code whose suffix is not three digits cannot be judged: refused, nothing read.
    if (!digitos::cepCompleto(cep)) {
        MsgBox(QStringLiteral("O SUFIXO DO CEP INFORMADO NÃO E VALIDO"));
        return false;
    }
    // Position 6 comes after five digits and the hyphen: "12345-905" gives 905.
    const int sufixo = cep.mid(6, 3).toInt();

    Conexao &c = banco(KORVANDE);
    Recordset rs;
    // For types 4 and 5 a record is the same only if district, `clg` and address match as well, so
    // one code can serve several addresses. For the other types the code alone decides.
    if (idtcep == 4 || idtcep == 5) {
        TEXTO_SQL = QStringLiteral(
            "SELECT IDcep FROM ZTR_CEP WHERE CEP = ? AND SIT_REG = 'E' AND cBAIRRO = ? AND CLG = ? AND ENDERECO = ?");
        rs.Open(&c, TEXTO_SQL, {cep, cbairro, clg, endereco});
    } else {
        TEXTO_SQL = QStringLiteral("SELECT IDcep FROM ZTR_CEP WHERE CEP = ? AND SIT_REG = 'E'");
        rs.Open(&c, TEXTO_SQL, {cep});
    }
    // A record found refuses process 16 alone; other processes go on to the suffix range.
    if (!rs.EOF_() && pse == 16) {
        const QString id = rs.texto(QStringLiteral("IDcep"));
        rs.Close();
        FECHAR_CONEXAO();
        MsgBox(QStringLiteral("O CEP INFORMADO JA POSSUI CADASTRO FAVOR VERIFICAR ,PARA ATUALIZAR UTILIZE "
                              "MANUTENÇAO >> IDCEP ") +
               id);
        // Of the refusals here this one alone sets the flag. No path clears it, so a value left by
        // an earlier call stays.
        FLAG_CONSISTE = QStringLiteral("VER");
        return false;
    }
    rs.Close();
    FECHAR_CONEXAO();
    // Type 1 takes suffixes up to 900 and type 5 from 900 on, so 900 passes for both, while 905 is
    // refused for type 1 only.
    if ((idtcep == 1 && sufixo > 900) || (idtcep == 5 && sufixo < 900)) {
        MsgBox(QStringLiteral("O SUFIXO DO CEP INFORMADO NÃO E VALIDO"));
        return false;
    }
    return true;
}

bool VERIFICAR_CEP_EXISTENTE(const QString &cep, qint16 pse) {
    Conexao &c = banco(KORVANDE);
    Recordset rs;
    // A blank field passes without a query, but the connection was already obtained above and has
    // to be released on this path too.
    if (cep == CEP_VAZIO) {
        FECHAR_CONEXAO();
        return true;
    }
    TEXTO_SQL = QStringLiteral("SELECT CEP, IDtCEP, SIT_REG FROM ZTR_CEP WHERE CEP = ? AND SIT_REG = 'E'");
    rs.Open(&c, TEXTO_SQL, {cep});
    if (rs.EOF_()) {
        rs.Close();
        FECHAR_CONEXAO();
        // Processes 17 and 18 need an existing record; for the others, 16 included, a code not
        // found is no obstacle.
        if (pse == 17 || pse == 18) {
            MsgBox(QStringLiteral("O NUMERO DIGITADO NÃO FOI LOCALIZADO NO SISTEMA .POR FAVOR VERIFIQUE SE O NUMERO "
                                  "DIGITADO ESTA CORRETO."));
            return false;
        }
        return true;
    }
    const QVariant tipo = rs.Fields(QStringLiteral("IDtCEP"));
    rs.Close();
    FECHAR_CONEXAO();
    // Only process 16 on a record of type 1 is refused. A null or other type passes, and so does a
    // found record under another process.
    if (pse == 16 && !tipo.isNull() && tipo.toInt() == 1) {
        MsgBox(QStringLiteral("O CEP INFORMADO JA POSSUI CADASTRO - HOMOLOGADO PELO USUARIO DO SISTEMA - POR FAVOR "
                              "VERIFICAR ,PARA ATUALIZAR UTILIZE MANUTENÇAO"));
        return false;
    }
    return true;
}

namespace {

// A register's further addresses (delivery, billing, pickup), by the
// register's key; the name is the register's.
const struct {
    // `cadastro` is the table that `tabela` is joined to by CRS to get the name.
    const char *tabela, *cadastro;
} ENDERECOS_COM_CEP[] = {
    {"sis_rs_cliente_ENTREGA", "SIS_RS_CLIENTE"},       {"sis_rs_cliente_FATURA", "SIS_RS_CLIENTE"},
    {"SIS_RS_FORNECEDOR_ENTREGA", "SIS_RS_FORNECEDOR"}, {"SIS_RS_FORNECEDOR_RETIRA", "SIS_RS_FORNECEDOR"},
    {"SIS_RS_EMPRESA_ENTREGA", "SIS_RS_EMPRESA"},       {"SIS_RS_EMPRESA_FATURA", "SIS_RS_EMPRESA"},
};

// What of the registers' tables this database holds: the main table of
// every entity type whose rows keep their address by IDcep and their name,
// and the further address tables.
struct TabelasSisRs {
    QStringList cadastros;
    QList<QPair<QString, QString>> enderecos;  // address table, its register
};

// Asks the connected database on each call and keeps nothing, so a table created since the last
// call is seen. Names are compared without regard to case, as the spellings here and in the
// database may differ.
TabelasSisRs tabelasSisRs(Conexao &c) {
    const QStringList existentes = c.db().tables(QSql::Tables);
    auto existe = [&](const QString &t) {
        return std::any_of(existentes.begin(), existentes.end(),
                           [&](const QString &x) { return x.compare(t, Qt::CaseInsensitive) == 0; });
    };
    auto temColuna = [&](const QString &t, const char *col) {
        return c.db().record(t).indexOf(QLatin1String(col)) >= 0;
    };
    TabelasSisRs r;
    for (const EntidadeTipo *e : todasEntidades()) {
        // Entity types may share a main table; it is taken once, or its rows would appear twice in
        // the union.
        const bool vista = std::any_of(r.cadastros.begin(), r.cadastros.end(), [&](const QString &x) {
            return x.compare(e->tabela, Qt::CaseInsensitive) == 0;
        });
        // Existence is tested before the columns, so only tables that are there are asked for
        // them. A table lacking either column is left out because the union selects both.
        if (!vista && existe(e->tabela) && temColuna(e->tabela, "IDcep") && temColuna(e->tabela, "RAZAO_SOCIAL"))
            r.cadastros << e->tabela;
    }
    for (const auto &e : ENDERECOS_COM_CEP)
        if (existe(QLatin1String(e.tabela))) r.enderecos.append({QLatin1String(e.tabela), QLatin1String(e.cadastro)});
    return r;
}

// SIS_RS, the entities' addresses by postal-code key and the entity's name
// (IDcep, RAZAO_SOCIAL), every row whatever its status.
QString sisRs(const TabelasSisRs &t) {
    // At least one of the two lists must hold a table: with both empty the result would be "()
    // SIS_RS", which is not valid SQL. With SIS_RS_CLIENTE alone it is "(SELECT IDcep,
    // RAZAO_SOCIAL FROM SIS_RS_CLIENTE) SIS_RS".
    QStringList partes;
    for (const QString &x : t.cadastros) partes << QStringLiteral("SELECT IDcep, RAZAO_SOCIAL FROM %1").arg(x);
    // The left join keeps an address whose register row is gone, so its postal code still counts
    // as used, only without a name.
    for (const auto &[endereco, cadastro] : t.enderecos)
        partes << QStringLiteral("SELECT E.IDcep, R.RAZAO_SOCIAL FROM %1 E LEFT JOIN %2 R ON R.CRS = E.CRS")
                      .arg(endereco, cadastro);
    return QLatin1Char('(') + partes.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(") SIS_RS");
}

}  // namespace

QStringList tabelasDeEnderecoPorCep(Conexao &c) {
    const TabelasSisRs t = tabelasSisRs(c);
    QStringList r = t.cadastros;
    // Only the address table of each pair is listed; its register is there for the name.
    for (const auto &e : t.enderecos) r << e.first;
    return r;
}

// Use is checked before status, so a code that is both in use and of status "H" gets the message
// about its use.
bool VERIFICAR_EXCLUSAO_CEP(qint32 idcep) {
    Conexao &c = banco(KORVANDE);
    const TabelasSisRs tabelas = tabelasSisRs(c);
    // Without any address table nothing can use the code, and there would be no union to query.
    if (!tabelas.cadastros.isEmpty() || !tabelas.enderecos.isEmpty()) {
        TEXTO_SQL = QStringLiteral("SELECT RAZAO_SOCIAL FROM ") + sisRs(tabelas) + QStringLiteral(" WHERE IDcep = ?");
        Recordset rs(&c, TEXTO_SQL, {idcep});
        // One row is enough to refuse; the message names that one user of the code even if there
        // are more.
        if (!rs.EOF_()) {
            const QString nome = rs.texto(QStringLiteral("RAZAO_SOCIAL"));
            rs.Close();
            FECHAR_CONEXAO();
            MsgBox(QStringLiteral("O CEP INFORMADO NÃO PODE SER EXCLUIDO ,POIS O MESMO ESTA SENDO UTILIDADO EM "
                                  "CADASTRADO DE RAZAO SOCIAL-> ") +
                   nome);
            return false;
        }
    }
    Recordset rs;
    TEXTO_SQL = QStringLiteral("SELECT SIT_REG FROM ZTR_CEP WHERE IDcep = ?");
    rs.Open(&c, TEXTO_SQL, {idcep});
    // A code with no record is not of status "H", so it passes and the function returns true.
    const bool homologado = !rs.EOF_() && rs.texto(QStringLiteral("SIT_REG")) == QLatin1String("H");
    rs.Close();
    FECHAR_CONEXAO();
    if (homologado) {
        MsgBox(QStringLiteral("O CEP INFORMADO NÃO PODE SER EXCLUIDO ,POIS TRATA SE DE CEP HOMOLOGADO PELO SISTEMA "
                              ",CEP PERTENCENTE AO BANCO DE DADOS KORVANDE ,NÃO PERMITE A EXCLUSÃO"));
        return false;
    }
    return true;
}

}  // namespace korv

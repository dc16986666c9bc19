/*
 * Reads and writes the contact book and the task names in SQL. Functions that touch the database
 * open it through banco(KORVANDE), and statements written here go into the shared TEXTO_SQL before
 * they run. Changing or deleting a contact first asks donoDaLinha whose the row is.
 * COLUNAS_CONTATO and valores pair columns and values by position, so inserting and altering share
 * one order. Alterations go through gravarAlteracao inside emTransacao, with the values the screen
 * loaded when the caller gives them.
 */
#include "messaging/agenda_dados.h"

#include "core/alteracao.h"
#include "core/banco.h"
#include "core/transacao_repetida.h"
#include "messaging/correio_dados.h"

namespace korv {

namespace {

const QString KORVANDE = QStringLiteral("KORVANDE");

// An empty text becomes a typed null, so the column holds NULL and not an empty string: "" binds
// NULL, "ANA" binds ANA.
QVariant nulo(const QString &s) { return s.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(s); }

// Whose the row of the key in the table is: the user's, another user's,
// nobody's (no owner stored), or no row at all.
enum class Dono { DoUsuario, DeOutro, Nenhum, SemLinha };

// The COALESCE tells a row without an owner from no row at all: a null owner comes back as 0,
// while an invalid or null result means that the key matched nothing. With user 7, a stored 7 is
// DoUsuario, 9 is DeOutro, and 0 or NULL is Nenhum. The table and column names go into the text
// unbound, so they must stay literals of this code.
Dono donoDaLinha(Conexao &c, const char *tabela, const char *chave, const char *dono, qint32 codigo, qint32 usuario) {
    TEXTO_SQL = QStringLiteral("SELECT COALESCE(%1, 0) FROM %2 WHERE %3 = ?")
                    .arg(QLatin1String(dono), QLatin1String(tabela), QLatin1String(chave));
    const QVariant v = c.escalar(TEXTO_SQL, {codigo});
    if (!v.isValid() || v.isNull()) return Dono::SemLinha;
    const qint64 d = v.toLongLong();
    if (d == 0) return Dono::Nenhum;
    // A user code of zero or less owns nothing, even if the row held the same number.
    return usuario > 0 && d == usuario ? Dono::DoUsuario : Dono::DeOutro;
}

// Fourteen values in the exact order of COLUNAS_CONTATO. A field added or moved here must change
// there too, along with the insert's placeholders, or values land in the wrong columns. An empty
// postal-code mask counts as no code.
QVariantList valores(const ContatoAgenda &k) {
    return {nulo(k.razaoSocial), nulo(k.apelido),  nulo(k.tipoContato), nulo(k.endereco),
            nulo(k.cep == QLatin1String("_____-___") ? QString() : k.cep),
            // The state is written as its label reads, empty text included.
            nulo(k.bairro),      nulo(k.cidade),   QVariant(k.estado.isNull() ? QStringLiteral("") : k.estado),
            nulo(k.ddd),
            // The phones as their boxes read, the empty mask "____.____" too.
            nulo(k.fax),         nulo(k.telefone), nulo(k.celular),
            nulo(k.bip.left(15)), nulo(k.email)};
}

// alterarContato splits this text on a comma and one space and compares the pieces by name, so the
// separators must stay exactly like this.
const char *const COLUNAS_CONTATO =
    "RAZAO_SOCIAL, APELIDO, TIPO_CONTATO, ENDERECO, CEP, BAIRRO, CIDADE, ESTADO, DDD, FAX, teleFONE, CELULAR, BIP, EMAIL";

}  // namespace

// Any other text gives an empty code, which valores then turns into NULL.
QString codigoTipoContato(const QString &texto) {
    if (texto == QLatin1String("FAMILIAR")) return QStringLiteral("F");
    if (texto == QLatin1String("PESSOAL")) return QStringLiteral("P");
    if (texto == QLatin1String("PROFISSIONAL")) return QStringLiteral("T");
    return QString();
}

QString textoTipoContato(const QString &codigo) {
    if (codigo == QLatin1String("F")) return QStringLiteral("FAMILIAR");
    if (codigo == QLatin1String("P")) return QStringLiteral("PESSOAL");
    if (codigo == QLatin1String("T")) return QStringLiteral("PROFISSIONAL");
    return QString();
}

qint32 incluirContato(qint32 usuario, const ContatoAgenda &k) {
    Conexao &c = banco(KORVANDE);
    // Sixteen placeholders: the user, the date and the fourteen contact values. The number in k is
    // not used, since the database gives the new one.
    TEXTO_SQL = QStringLiteral("INSERT INTO SIS_AGENDA (CF, DT_CADE, %1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                    .arg(QLatin1String(COLUNAS_CONTATO));
    c.executar(TEXTO_SQL, QVariantList{usuario, dataSql()} + valores(k));
    const qint32 nr = qint32(c.ultimoIdDe(QStringLiteral("SIS_AGENDA")));
    FECHAR_CONEXAO();
    return nr;
}

bool alterarContato(qint32 usuario, const ContatoAgenda &k, const std::optional<ContatoAgenda> &lido) {
    Conexao &c = banco(KORVANDE);
    const Dono d = donoDaLinha(c, "SIS_AGENDA", "NR_CONTATO", "CF", k.nrContato, usuario);
    // A contact with no stored owner is refused here too, just like another user's.
    if (d != Dono::DoUsuario) {
        // A contact deleted meanwhile leaves nothing to write and is no refusal.
        FECHAR_CONEXAO();
        return d == Dono::SemLinha;
    }
    // What the screen loaded, by column; an empty postal code, area code,
    // pager or e-mail keeps the stored one (it is not written).
    const QStringList colunas = QString::fromLatin1(COLUNAS_CONTATO).split(QStringLiteral(", "));
    const QVariantList v = valores(k);
    // The key holds the user beside the number, so the write is addressed to a row that is still
    // this user's.
    LinhaCarregada linha{QStringLiteral("SIS_AGENDA"), {QStringLiteral("NR_CONTATO"), QStringLiteral("CF")},
                         {k.nrContato, usuario}, {}};
    QMap<QString, QVariant> novos;
    const QVariantList antes = lido ? valores(*lido) : QVariantList();
    for (int i = 0; i < colunas.size(); ++i) {
        // A kept column that is skipped stays out of both novos and lidos, so it is neither
        // written nor compared. Emptying the e-mail box leaves the stored address alone, while an
        // emptied nickname goes in as NULL.
        const bool mantida = colunas[i] == QLatin1String("CEP") || colunas[i] == QLatin1String("DDD") ||
                             colunas[i] == QLatin1String("BIP") || colunas[i] == QLatin1String("EMAIL");
        if (mantida && v[i].isNull()) continue;
        novos.insert(colunas[i], v[i]);
        if (lido) linha.lidos.insert(colunas[i], antes[i]);
    }
    emTransacao(c, [&] { gravarAlteracao(c, linha, novos, {{QStringLiteral("DT_ATUALIZACAO"), dataSql()}}); });
    FECHAR_CONEXAO();
    return true;
}

bool excluirContato(qint32 usuario, qint32 nr) {
    Conexao &c = banco(KORVANDE);
    const Dono d = donoDaLinha(c, "SIS_AGENDA", "NR_CONTATO", "CF", nr, usuario);
    if (d != Dono::DoUsuario) {
        // A contact deleted meanwhile leaves nothing to write and is no refusal.
        FECHAR_CONEXAO();
        return d == Dono::SemLinha;
    }
    // The owner is tested again in the statement itself, so a row that changed hands after the
    // check above is not deleted.
    TEXTO_SQL = QStringLiteral("DELETE FROM SIS_AGENDA WHERE NR_CONTATO = ? AND CF = ?");
    c.executar(TEXTO_SQL, {nr, usuario});
    FECHAR_CONEXAO();
    return true;
}

std::optional<ContatoAgenda> lerContato(qint32 usuario, qint32 nr) {
    Conexao &c = banco(KORVANDE);
    // Another user's contact matches no row, so the caller gets nullopt for it just as for a
    // deleted one.
    TEXTO_SQL = QStringLiteral("SELECT * FROM SIS_AGENDA WHERE NR_CONTATO = ? AND CF = ?");
    Recordset rs(&c, TEXTO_SQL, {nr, usuario});
    std::optional<ContatoAgenda> r;
    if (!rs.EOF_()) {
        auto t = [&](const char *n) { return rs.texto(QString::fromLatin1(n)); };
        ContatoAgenda k;
        k.nrContato = nr;
        k.razaoSocial = t("RAZAO_SOCIAL");
        k.apelido = t("APELIDO");
        k.tipoContato = t("TIPO_CONTATO");
        k.endereco = t("ENDERECO");
        k.cep = t("CEP");
        k.bairro = t("BAIRRO");
        k.cidade = t("CIDADE");
        k.estado = t("ESTADO");
        k.ddd = t("DDD");
        k.fax = t("FAX");
        k.telefone = t("teleFONE");
        k.celular = t("CELULAR");
        k.bip = t("BIP");
        k.email = t("EMAIL");
        r = k;
    }
    rs.Close();
    FECHAR_CONEXAO();
    return r;
}

QVector<QStringList> listarContatos(qint32 usuario, const QString &texto, int casamento) {
    QVector<QStringList> l;
    Conexao &c = banco(KORVANDE);
    QString sql = QStringLiteral("SELECT NR_CONTATO, APELIDO, teleFONE, CELULAR, EMAIL FROM SIS_AGENDA WHERE CF = ?");
    QVariantList v{usuario};
    // For the text "ANA", match kind 1 searches ANA%, kind 2 searches %ANA and any other kind
    // %ANA%. The parentheses round the OR keep both name tests under the CF condition; without
    // them a match on the second name would list other users' contacts.
    if (!texto.isEmpty()) {
        const QString p = casamento == 1 ? texto + QLatin1Char('%')
                          : casamento == 2 ? QLatin1Char('%') + texto
                                           : QLatin1Char('%') + texto + QLatin1Char('%');
        sql += QStringLiteral(" AND (APELIDO LIKE ? OR RAZAO_SOCIAL LIKE ?)");
        v << p << p;
    }
    // The number as second key gives contacts with the same nickname a steady order.
    TEXTO_SQL = sql + QStringLiteral(" ORDER BY APELIDO, NR_CONTATO");
    Recordset rs(&c, TEXTO_SQL, v);
    // A phone stored as its box's empty mask lists as an empty cell.
    const auto fone = [&](const QString &coluna) {
        const QString t = rs.texto(coluna);
        return t == QLatin1String("____.____") ? QString() : t;
    };
    // The contact's number goes in the fifth cell, where the screen's grid click reads it back.
    for (; !rs.EOF_(); rs.MoveNext())
        l.push_back({rs.texto(QStringLiteral("APELIDO")), fone(QStringLiteral("teleFONE")),
                     fone(QStringLiteral("CELULAR")), rs.texto(QStringLiteral("EMAIL")),
                     rs.texto(QStringLiteral("NR_CONTATO"))});
    rs.Close();
    FECHAR_CONEXAO();
    return l;
}

qint32 incluirTarefa(const QString &nome) {
    Conexao &c = banco(KORVANDE);
    TEXTO_SQL = QStringLiteral("INSERT INTO SIS_TAREFA (NOME_TAREFA) VALUES (?)");
    // Cut to 60 characters, as alterarTarefa does, so a new and a renamed task obey the same
    // limit.
    c.executar(TEXTO_SQL, {nome.left(60)});
    const qint32 cod = qint32(c.ultimoIdDe(QStringLiteral("SIS_TAREFA")));
    FECHAR_CONEXAO();
    return cod;
}

void alterarTarefa(qint32 codigo, const QString &nome, const std::optional<QString> &lido) {
    Conexao &c = banco(KORVANDE);
    TEXTO_SQL = QStringLiteral("SELECT COUNT(*) FROM SIS_TAREFA WHERE CODIGO_TAREFA = ?");
    if (c.escalar(TEXTO_SQL, {codigo}).toLongLong() == 0) {
        // Deleted by another station since it was listed: nothing is added
        // back, and the save is refused as a change made elsewhere.
        FECHAR_CONEXAO();
        throw AlteracaoRecusada({});
    }
    LinhaCarregada linha{QStringLiteral("SIS_TAREFA"), {QStringLiteral("CODIGO_TAREFA")}, {codigo}, {}};
    if (lido) linha.lidos.insert(QStringLiteral("NOME_TAREFA"), *lido);
    // Runs in a transaction, so the check against the loaded name and the write stand or fall
    // together.
    emTransacao(c, [&] { gravarAlteracao(c, linha, {{QStringLiteral("NOME_TAREFA"), nome.left(60)}}); });
    FECHAR_CONEXAO();
}

void excluirTarefa(qint32 codigo) {
    Conexao &c = banco(KORVANDE);
    TEXTO_SQL = QStringLiteral("DELETE FROM SIS_TAREFA WHERE CODIGO_TAREFA = ?");
    c.executar(TEXTO_SQL, {codigo});
    FECHAR_CONEXAO();
}

QVector<QStringList> listarTarefas() {
    QVector<QStringList> l;
    Conexao &c = banco(KORVANDE);
    TEXTO_SQL = QStringLiteral("SELECT CODIGO_TAREFA, NOME_TAREFA FROM SIS_TAREFA");
    Recordset rs(&c, TEXTO_SQL);
    for (; !rs.EOF_(); rs.MoveNext())
        l.push_back({rs.texto(QStringLiteral("CODIGO_TAREFA")), rs.texto(QStringLiteral("NOME_TAREFA"))});
    rs.Close();
    FECHAR_CONEXAO();
    return l;
}

QStringList nomesTarefas() {
    QStringList l;
    Conexao &c = banco(KORVANDE);
    TEXTO_SQL = QStringLiteral("SELECT NOME_TAREFA FROM SIS_TAREFA WHERE NOME_TAREFA IS NOT NULL ORDER BY NOME_TAREFA");
    Recordset rs(&c, TEXTO_SQL);
    for (; !rs.EOF_(); rs.MoveNext()) l << rs.texto(QStringLiteral("NOME_TAREFA"));
    rs.Close();
    FECHAR_CONEXAO();
    return l;
}

std::optional<CepAgenda> lerCepAgenda(int idCep) {
    Conexao &c = banco(KORVANDE);
    // The LEFT JOINs keep the postal code's row when a link is missing. The chain goes from the
    // district to the region and the city, then to the state and the country, so a code without a
    // district row comes back without any of those parts.
    TEXTO_SQL = QStringLiteral(
        "SELECT C.IDcep, C.CEP, C.ENDERECO, C.TIPO_CEP, C.NUMERO, C.COMPLEMENTO, C.CLG, C.CCE, K.NOME_CCE, "
        "W.LOGRADOURO, B.BAIRRO, R.REGIAO, S.CIDADE, S.cMun, F.UF, F.ESTADO, F.cUF, P.PAIS, P.cPAIS "
        "FROM ZTR_CEP C LEFT JOIN ZTR_LOGRADOURO W ON W.CLG = C.CLG LEFT JOIN ZTR_BAIRRO B ON B.cBAIRRO = C.cBAIRRO "
        "LEFT JOIN ZTR_REGIAO R ON R.cREGIAO = B.cREGIAO LEFT JOIN ZTR_CIDADE S ON S.cMun = B.cMun "
        "LEFT JOIN ZTR_UF F ON F.cUF = S.cUF LEFT JOIN ZTR_PAIS P ON P.cPAIS = F.cPAIS "
        "LEFT JOIN ZTR_COMPLEMENTO K ON K.CCE = C.CCE WHERE C.IDcep = ?");
    Recordset rs(&c, TEXTO_SQL, {idCep});
    std::optional<CepAgenda> r;
    if (!rs.EOF_()) {
        // Keeps a null apart from an empty text; the screen uses the difference to empty the code
        // of a part that has no name.
        const auto v = [&](const char *coluna) -> CepAgenda::Texto {
            const QString n = QString::fromLatin1(coluna);
            if (rs.nulo(n)) return std::nullopt;
            return rs.texto(n);
        };
        CepAgenda e;
        e.idCep = v("IDcep");
        e.cep = v("CEP");
        e.endereco = v("ENDERECO");
        e.tipoCep = v("TIPO_CEP");
        e.numero = v("NUMERO");
        e.complemento = v("COMPLEMENTO");
        e.clg = v("CLG");
        e.cce = v("CCE");
        e.nomeCce = v("NOME_CCE");
        e.logradouro = v("LOGRADOURO");
        e.bairro = v("BAIRRO");
        e.regiao = v("REGIAO");
        e.cidade = v("CIDADE");
        e.cMun = v("cMun");
        e.uf = v("UF");
        e.estado = v("ESTADO");
        e.cUf = v("cUF");
        e.pais = v("PAIS");
        e.cPais = v("cPAIS");
        r = e;
    }
    rs.Close();
    FECHAR_CONEXAO();
    return r;
}

}  // namespace korv

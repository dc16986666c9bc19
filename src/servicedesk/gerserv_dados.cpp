/*
 * Runs the SQL behind the service messages: inserting, marking, deleting, reading and listing
 * SIS_GERSERV rows, with lookups of cities, tasks, addressees and party addresses, and the filling
 * of the print buffer IMPRCORREIO. The functions share the KORVANDE connection and the global
 * TEXTO_SQL, so each sets its statement just before using it and closes the recordset before the
 * connection. abrirListaGerserv is the exception: it returns with its recordset still open. A
 * message starts at SPS 850 and is listed as read at 851 and archived at 852. CF holds the
 * addressee's code, and every read or change of an existing message filters on it.
 */
#include "servicedesk/gerserv_dados.h"

#include "core/alteracao.h"
#include "core/banco.h"
#include "core/transacao_repetida.h"
#include "core/globais.h"
#include "core/texto.h"
#include "servicedesk/sessao_dados.h"

#include <QDate>
#include <QSqlRecord>

namespace korv {

namespace {
const QString KORVANDE = QStringLiteral("KORVANDE");
}  // namespace

// Searches by code when cMun holds a value, otherwise by name. Of several cities with the same
// name, the one with the lowest cMun is taken. The LEFT JOINs keep a city that lacks a UF or DDD
// row; that field then stays as CidadeGerserv initialises it.
CidadeGerserv lerCidadeGerserv(const QString &cidade, const QVariant &cMun) {
    CidadeGerserv r;
    Conexao &c = banco(KORVANDE);
    const bool porCodigo = cMun.isValid() && !cMun.isNull();
    TEXTO_SQL = QStringLiteral(
                    "SELECT U.UF, D.DDD FROM ZTR_CIDADE C LEFT JOIN ZTR_UF U ON U.cUF = C.cUF "
                    "LEFT JOIN ZTR_CIDADE_DDD D ON D.cMun = C.cMun WHERE ") +
                (porCodigo ? QStringLiteral("C.cMun = ?") : QStringLiteral("C.CIDADE = ? ORDER BY C.CIDADE, C.cMun"));
    // Both forms of the WHERE hold exactly one placeholder, so a single value is bound, picked by
    // the same test that picked the text.
    Recordset rs(&c, TEXTO_SQL, {porCodigo ? cMun : QVariant(cidade)});
    if (!rs.EOF_()) {
        if (!rs.nulo(QStringLiteral("UF"))) r.uf = rs.texto(QStringLiteral("UF"));
        if (!rs.nulo(QStringLiteral("DDD"))) r.ddd = rs.texto(QStringLiteral("DDD"));
    }
    rs.Close();
    FECHAR_CONEXAO();
    return r;
}

// Tasks come in name order; the code as second sort key gives tasks of the same name a fixed
// order.
QVector<TarefaGerserv> tarefasGerserv() {
    QVector<TarefaGerserv> tarefas;
    Conexao &c = banco(KORVANDE);
    TEXTO_SQL = QStringLiteral("SELECT CODIGO_TAREFA, NOME_TAREFA FROM SIS_TAREFA ORDER BY NOME_TAREFA, CODIGO_TAREFA");
    Recordset rs(&c, TEXTO_SQL);
    for (; !rs.EOF_(); rs.MoveNext())
        tarefas.push_back({rs.Fields(QStringLiteral("CODIGO_TAREFA")).toLongLong(), rs.texto(QStringLiteral("NOME_TAREFA"))});
    rs.Close();
    FECHAR_CONEXAO();
    return tarefas;
}

// Only users with SIT_REG 'E' are found. An empty result means there is no such user by that exact
// name, which differs from a row whose code is blank.
std::optional<QString> codigoDestinatarioGerserv(const QString &nome) {
    std::optional<QString> r;
    Conexao &c = banco(KORVANDE);
    TEXTO_SQL = QStringLiteral("SELECT CUS FROM SIS_SRS_USUARIO WHERE NOME = ? AND SIT_REG = 'E'");
    Recordset rs(&c, TEXTO_SQL, {nome});
    if (!rs.EOF_()) r = rs.texto(QStringLiteral("CUS"));
    rs.Close();
    FECHAR_CONEXAO();
    return r;
}

// The sender's name is fetched before the connection is taken, because nomeUsuario runs its own
// statement and closes the connection. Returns the number the database gave the new row.
qint64 incluirMensagemGerserv(qint64 usuario, const NovaMensagemGerserv &m) {
    // The writer and the sender named are the logged-in user (the row keeps
    // no sender's code); the number comes from the insert.
    const QString remetente = nomeUsuario(qint32(usuario));
    // The service type and the addressee are stored as their lists show
    // them, empty text included; the action and the text only when given.
    auto mostrado = [](const QString &t) { return QVariant(t.isNull() ? QStringLiteral("") : t); };
    Conexao &c = banco(KORVANDE);
    TEXTO_SQL = QStringLiteral(
        "INSERT INTO SIS_GERSERV (STATUS, NOME_REDATOR, DT_EM, HORA, CF, TP_SERV, ACAO, CODIGO_TAREFA, TEXTO, "
        "NOME_USUARIO, NOME_EMITENTE, SPS) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 850)");
    // Eleven values are bound in column order; SPS is the literal 850, so the message shows at
    // once under "SERVIÇO NOVO". The sender's name is bound twice, as NOME_REDATOR and as
    // NOME_EMITENTE. A row stored with a null CF would match none of the CF = ? queries in the
    // other functions.
    c.executar(TEXTO_SQL,
               {textoOuNulo(m.status), remetente,
                DATA_SISTEMA_SQL.isEmpty() ? QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))
                                           : DATA_SISTEMA_SQL,
                horaAtual(), numeroOuNulo(m.codigoDestinatario), mostrado(m.tipoServico), textoOuNulo(m.acao),
                numeroOuNulo(m.codigoTarefa), textoOuNulo(m.texto), mostrado(m.destinatario), remetente});
    // The new number has to be asked for on the connection that did the insert, hence before it is
    // closed.
    const qint64 nr = c.ultimoIdDe(QStringLiteral("SIS_GERSERV"));
    FECHAR_CONEXAO();
    return nr;
}

// An empty spsLido means the listed status is unknown and the row is updated directly. An spsLido
// holding a null value is something else: the message was listed with SPS NULL, and it takes the
// first path like any known status.
void marcarMensagemGerserv(qint64 nr, qint64 usuario, int sps, const std::optional<QVariant> &spsLido) {
    // Only the addressee marks his own message.
    Conexao &c = banco(KORVANDE);
    if (spsLido) {
        emTransacao(c, [&] {
            // The row handed to gravarAlteracao is keyed by NR_GERSERV alone, so the addressee is
            // checked here first, in the same transaction. The return leaves only the lambda:
            // nothing is written and the connection is still closed below.
            if (!c.escalar(QStringLiteral("SELECT NR_GERSERV FROM SIS_GERSERV WHERE NR_GERSERV = ? AND CF = ?"),
                           {nr, usuario})
                     .isValid())
                return;
            // The listed status goes along as the loaded value. For a message listed as new and
            // now read, SPS is loaded as 850 and set to 851.
            gravarAlteracao(c, LinhaCarregada(QStringLiteral("SIS_GERSERV"), {QStringLiteral("NR_GERSERV")}, {nr},
                                              {{QStringLiteral("SPS"), *spsLido}}),
                            {{QStringLiteral("SPS"), sps}});
        });
        FECHAR_CONEXAO();
        return;
    }
    // With another user's message or an unknown number the WHERE matches no row, so nothing
    // changes and no error is raised.
    TEXTO_SQL = QStringLiteral("UPDATE SIS_GERSERV SET SPS = ? WHERE NR_GERSERV = ? AND CF = ?");
    c.executar(TEXTO_SQL, {sps, nr, usuario});
    FECHAR_CONEXAO();
}

// A number that does not exist or belongs to another addressee deletes nothing, and the caller is
// not told.
void excluirMensagemGerserv(qint64 nr, qint64 usuario) {
    // Only the addressee deletes his own message.
    Conexao &c = banco(KORVANDE);
    TEXTO_SQL = QStringLiteral("DELETE FROM SIS_GERSERV WHERE NR_GERSERV = ? AND CF = ?");
    c.executar(TEXTO_SQL, {nr, usuario});
    FECHAR_CONEXAO();
}

// Empty when the number does not exist or the message is addressed to someone else. The LEFT JOIN
// keeps a message readable when it has no task or its task is gone. Reading leaves SPS alone;
// marking is the separate step of marcarMensagemGerserv.
std::optional<MensagemGerserv> lerMensagemGerserv(qint64 nr, qint64 usuario) {
    std::optional<MensagemGerserv> r;
    Conexao &c = banco(KORVANDE);
    TEXTO_SQL = QStringLiteral("SELECT G.*, T.NOME_TAREFA FROM SIS_GERSERV G LEFT JOIN SIS_TAREFA T ON "
                               "T.CODIGO_TAREFA = G.CODIGO_TAREFA WHERE G.NR_GERSERV = ? AND G.CF = ?");
    Recordset rs(&c, TEXTO_SQL, {nr, usuario});
    if (!rs.EOF_()) {
        MensagemGerserv m;
        m.status = rs.texto(QStringLiteral("STATUS"));
        m.redator = rs.texto(QStringLiteral("NOME_REDATOR"));
        m.emitente = rs.texto(QStringLiteral("NOME_EMITENTE"));
        m.dtEm = rs.texto(QStringLiteral("DT_EM"));
        m.hora = rs.texto(QStringLiteral("HORA"));
        m.cf = rs.texto(QStringLiteral("CF"));
        m.destinatario = rs.texto(QStringLiteral("NOME_USUARIO"));
        m.tipoServico = rs.texto(QStringLiteral("TP_SERV"));
        m.acao = rs.texto(QStringLiteral("ACAO"));
        m.codigoTarefa = rs.texto(QStringLiteral("CODIGO_TAREFA"));
        if (!rs.nulo(QStringLiteral("NOME_TAREFA"))) m.nomeTarefa = rs.texto(QStringLiteral("NOME_TAREFA"));
        m.texto = rs.texto(QStringLiteral("TEXTO"));
        // Keeps NULL apart from empty text: a NULL column gives no value, a blank one gives an
        // empty string. incluirMensagemGerserv names none of these party columns in its insert.
        auto opcional = [&](const char *coluna) -> std::optional<QString> {
            const QString c = QString::fromLatin1(coluna);
            if (rs.nulo(c)) return std::nullopt;
            return rs.texto(c);
        };
        m.tipoRs = opcional("TIPO_RS");
        m.especieRs = opcional("ESPECIE_RS");
        m.razaoSocial = opcional("RAZAO_SOCIAL");
        m.crs = opcional("CRS");
        m.endereco = opcional("ENDERECO");
        m.numero = opcional("NUMERO");
        m.complemento = opcional("COMPLEMENTO");
        m.bairro = opcional("BAIRRO");
        m.cidade = opcional("CIDADE");
        m.uf = opcional("UF");
        m.cep = opcional("CEP");
        m.ddd = opcional("DDD");
        m.fone = opcional("FONE");
        m.fax = opcional("FAX");
        m.email = opcional("EMAIL");
        r = m;
    }
    rs.Close();
    FECHAR_CONEXAO();
    return r;
}

// Picks the table from the kind, looks up which columns that table really has, builds a SELECT
// with twelve fixed aliases and reads the first match. Empty when the kind is unknown, the key is
// missing or no row matches.
std::optional<EnderecoParteGerserv> lerEnderecoParteGerserv(const QString &tipo, const QString &chave,
                                                             const QString &nome) {
    // The table of each kind and how its row is found (program constants only).
    struct Parte {
        // A null chave marks a kind that is searched by nome instead of by code.
        const char *tipo, *tabela, *chave;
    };
    static const Parte PARTES[] = {
        {"CLIENTE", "CLIENTE", "CRS"},
        {"FORNECEDOR", "FORNECEDOR", "CRS"},
        {"FUNCIONARIO", "SIS_RS_FUNCIONARIO", nullptr},
        {"FABRICANTE", "SIS_PRODUTO_FABR", nullptr},
        {"TRANSPORTADORA", "SIS_RS_TRANSPORTADORA", nullptr},
    };
    const Parte *parte = nullptr;
    for (const Parte &p : PARTES)
        if (tipo == QLatin1String(p.tipo)) parte = &p;
    if (!parte) return std::nullopt;
    // CLIENTE and FORNECEDOR need a code; without one the function leaves before a connection is
    // opened.
    if (parte->chave && chave.isEmpty()) return std::nullopt;
    const QString tabela = QString::fromLatin1(parte->tabela);
    Conexao &c = banco(KORVANDE);
    // The columns of the table (the registers keep their address through the
    // postal-code register, older tables as plain columns).
    QStringList cols;
    {
        // The condition 1 = 0 returns no rows but still describes the columns. Names are
        // upper-cased so that tem() matches however the database spells them.
        const QSqlRecord reg = c.executar(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(tabela)).record();
        for (int i = 0; i < reg.count(); ++i) cols << reg.fieldName(i).toUpper();
    }
    auto tem = [&](const char *col) { return cols.contains(QString::fromLatin1(col)); };
    const bool cep = tem("IDCEP");
    // Prefers the table's own column, then the one from the postal-code register, then NULL, so
    // each alias exists whatever the table looks like. For ENDERECO that gives A.ENDERECO if the
    // table has it, else C.ENDERECO if it has IDCEP, else NULL. A null doCep means the register
    // offers no such value, as with NUMERO.
    auto coluna = [&](const char *propria, const char *doCep) {
        if (tem(propria)) return QStringLiteral("A.") + QString::fromLatin1(propria);
        if (cep && doCep) return QString::fromLatin1(doCep);
        return QStringLiteral("NULL");
    };
    const bool fabricante = tipo == QLatin1String("FABRICANTE");
    QString sql = QStringLiteral("SELECT ") + coluna("ENDERECO", "C.ENDERECO") + QStringLiteral(" AS P_ENDERECO, ") +
                  coluna("NUMERO", nullptr) + QStringLiteral(" AS P_NUMERO, ") + coluna("COMPLEMENTO", nullptr) +
                  QStringLiteral(" AS P_COMPLEMENTO, ") + coluna("BAIRRO", "B.BAIRRO") + QStringLiteral(" AS P_BAIRRO, ") +
                  coluna("FAX", nullptr) + QStringLiteral(" AS P_FAX, ") + coluna("CIDADE", "S.CIDADE") +
                  QStringLiteral(" AS P_CIDADE, ") + (tem("FONE") ? coluna("FONE", nullptr) : coluna("TELEFONE", nullptr)) +
                  QStringLiteral(" AS P_FONE, ") + coluna("CELULAR", nullptr) + QStringLiteral(" AS P_CELULAR, ") +
                  coluna("UF", "F.UF") + QStringLiteral(" AS P_UF, ") + coluna("EMAIL", nullptr) +
                  QStringLiteral(" AS P_EMAIL, ") + coluna("DDD", "D.DDD") + QStringLiteral(" AS P_DDD, ") +
                  coluna("CEP", "C.CEP") + QStringLiteral(" AS P_CEP FROM ") + tabela + QStringLiteral(" A");
    // The aliases C, B, S, D and F exist only with these joins, and coluna() uses them under the
    // same condition. Each join hangs on an earlier one: postal code, district, city, then area
    // code and state. An address with a gap in that chain still returns its row, with NULL from
    // there on.
    if (cep)
        sql += QStringLiteral(
            " LEFT JOIN ZTR_CEP C ON C.IDcep = A.IDcep LEFT JOIN ZTR_BAIRRO B ON B.cBAIRRO = C.cBAIRRO"
            " LEFT JOIN ZTR_CIDADE S ON S.cMun = B.cMun LEFT JOIN ZTR_CIDADE_DDD D ON D.cMun = S.cMun"
            " LEFT JOIN ZTR_UF F ON F.cUF = S.cUF");
    QVariantList v;
    // Each branch adds one placeholder and one value, keeping the text and v in step.
    if (parte->chave) {
        sql += QStringLiteral(" WHERE A.CRS = ?");
        v << numeroOuNulo(chave);
    } else if (tipo == QLatin1String("FUNCIONARIO")) {
        // By NOME_FUNCIONARIO, which only the installation's own employee
        // carries: one the employee register made is not found.
        sql += tem("NOME_FUNCIONARIO") ? QStringLiteral(" WHERE A.NOME_FUNCIONARIO = ?")
                                       : QStringLiteral(" WHERE A.RAZAO_SOCIAL = ?");
        v << nome;
    } else {
        // Left for FABRICANTE and TRANSPORTADORA: whichever name column the table has is compared
        // with nome.
        sql += tem("RAZAO_SOCIAL") ? QStringLiteral(" WHERE A.RAZAO_SOCIAL = ?") : QStringLiteral(" WHERE A.FABRICANTE = ?");
        v << nome;
    }
    TEXTO_SQL = sql;
    Recordset rs(&c, TEXTO_SQL, v);
    std::optional<EnderecoParteGerserv> r;
    if (!rs.EOF_()) {
        EnderecoParteGerserv e;
        auto t = [&](const char *col) { return rs.texto(QString::fromLatin1(col)); };
        e.endereco = t("P_ENDERECO");
        e.numero = t("P_NUMERO");
        e.complemento = t("P_COMPLEMENTO");
        e.bairro = t("P_BAIRRO");
        e.fax = t("P_FAX");
        e.cidade = t("P_CIDADE");
        e.fone = t("P_FONE");
        // For a manufacturer the mobile number is not read, and celularLido tells the caller so,
        // as opposed to a number that was read and is blank.
        e.celularLido = !fabricante;
        if (!fabricante) e.celular = t("P_CELULAR");
        e.uf = t("P_UF");
        e.email = t("P_EMAIL");
        e.ddd = t("P_DDD");
        e.cep = t("P_CEP");
        r = e;
    }
    rs.Close();
    FECHAR_CONEXAO();
    return r;
}

// The texts must match exactly, accents included. Any other opcao lists all of the user's
// messages, and any other ordenar leaves the order to the database. The pending filter names NULL
// explicitly because in SQL NULL <> 852 is not true, and such rows would drop out.
void abrirListaGerserv(Recordset &rs, const QString &opcao, const QString &ordenar, qint64 usuario) {
    QString onde;
    if (opcao == QStringLiteral("SERVIÇO NOVO"))
        onde = QStringLiteral(" AND SPS = 850");
    else if (opcao == QStringLiteral("SERVIÇO LIDOS"))
        onde = QStringLiteral(" AND SPS = 851");
    else if (opcao == QStringLiteral("SERVIÇO ARQUIVADO"))
        onde = QStringLiteral(" AND SPS = 852");
    else if (opcao == QStringLiteral("SERVIÇO PENDENTE"))
        onde = QStringLiteral(" AND (SPS IS NULL OR SPS <> 852)");
    QString ordem;
    if (ordenar == QStringLiteral("NOME"))
        ordem = QStringLiteral(" ORDER BY NOME_EMITENTE");
    else if (ordenar == QStringLiteral("EMITENTE"))
        ordem = QStringLiteral(" ORDER BY NOME_REDATOR");
    else if (ordenar == QStringLiteral("EMISSÃO"))
        ordem = QStringLiteral(" ORDER BY DT_EM");
    Conexao &c = banco(KORVANDE);
    TEXTO_SQL = QStringLiteral("SELECT * FROM SIS_GERSERV WHERE CF = ?") + onde + ordem;
    // The rows are still to be read through rs, so neither it nor the connection is closed here.
    // Running another function of this group that closes the connection has to wait until the
    // caller is done with the list.
    rs.Open(&c, TEXTO_SQL, {usuario}, Leitura::Fluxo);
}

// Without mensagem the listed rows are printed, with it only that one message and lista is
// ignored. The delete and the inserts share one transaction, so the old rows and their
// replacements change together. An empty lista without mensagem just clears the user's rows.
void gravarImpressaoGerserv(qint64 usuario, const QVector<QStringList> &lista,
                            const std::optional<ImpressaoGerserv> &mensagem) {
    // The buffer's rows belong to the user who prints: only his are emptied.
    // His name is read first: its own statement would take the place of the
    // insert's text and close the connection the insert runs on.
    const QString redator = mensagem ? nomeUsuario(qint32(usuario)) : QString();
    Conexao &c = banco(KORVANDE);
    emTransacao(c, [&] {
        c.executar(QStringLiteral("DELETE FROM IMPRCORREIO WHERE CUS = ?"), {usuario});
        TEXTO_SQL = QStringLiteral(
            "INSERT INTO IMPRCORREIO (CUS, NR_MSG, STATUS, NOME_EMITENTE, DT_EM, HORA, ASSUNTO, SIT_SERV, NOME_REDATOR, "
            "CF, TEXTO, NOME_USUARIO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        if (!mensagem) {
            // Grid columns 0 to 4 fill STATUS, NOME_EMITENTE, DT_EM, HORA and ASSUNTO, column 6
            // NOME_REDATOR and column 7 NR_MSG. Column 5 is translated: "NOVA MENSAGEM" becomes
            // 'E' in SIT_SERV, anything else NULL. value() gives an empty string for a column the
            // row lacks, so a short row does not fail.
            for (const QStringList &linha : lista) {
                auto cel = [&](int col) { return textoOuNulo(linha.value(col)); };
                c.executar(TEXTO_SQL, {usuario, numeroOuNulo(linha.value(7)), cel(0), cel(1), cel(2), cel(3), cel(4),
                                       linha.value(5) == QStringLiteral("NOVA MENSAGEM") ? QVariant(QStringLiteral("E"))
                                                                                        : QVariant(),
                                       cel(6), QVariant(), QVariant(), QVariant()});
            }
        } else {
            const ImpressaoGerserv &m = *mensagem;
            // The date and time are those of the printing, not of the stored message, and the
            // fallback date is written dd/MM/yyyy, unlike the yyyy-MM-dd of
            // incluirMensagemGerserv. The action goes into ASSUNTO, and the printing user is named
            // as NOME_REDATOR.
            c.executar(TEXTO_SQL, {usuario, m.nr, textoOuNulo(m.status), QVariant(),
                                   DATA_SISTEMA.isEmpty() ? QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))
                                                          : DATA_SISTEMA,
                                   horaAtual(), textoOuNulo(m.acao), QVariant(), redator,
                                   numeroOuNulo(m.codigoDestinatario), textoOuNulo(m.texto),
                                   QVariant(m.destinatario.isNull() ? QStringLiteral("") : m.destinatario)});
        }
    });
    FECHAR_CONEXAO();
}

}  // namespace korv

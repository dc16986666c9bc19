#include "core/banco_fluxo.h"

#include "core/banco_interno.h"
#include "core/texto_pesquisa.h"

#include <QDateTime>
#include <QSqlDriver>
#include <charconv>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <cstring>
#include <mysql.h>
#include <mysqld_error.h>
#include <vector>

namespace korv {

namespace {

// The type the Qt server driver gives a column's values (the same rules,
// so that a screen reads a stream as it reads a stored result).
QMetaType::Type tipoDaColuna(enum_field_types t, unsigned flags) {
    const bool semSinal = flags & UNSIGNED_FLAG;
    switch (t) {
    case MYSQL_TYPE_TINY: return semSinal ? QMetaType::UChar : QMetaType::Char;
    case MYSQL_TYPE_SHORT: return semSinal ? QMetaType::UShort : QMetaType::Short;
    case MYSQL_TYPE_LONG:
    case MYSQL_TYPE_INT24: return semSinal ? QMetaType::UInt : QMetaType::Int;
    case MYSQL_TYPE_YEAR: return QMetaType::Int;
    case MYSQL_TYPE_BIT:
    case MYSQL_TYPE_LONGLONG: return semSinal ? QMetaType::ULongLong : QMetaType::LongLong;
    case MYSQL_TYPE_FLOAT:
    case MYSQL_TYPE_DOUBLE:
    case MYSQL_TYPE_DECIMAL:
    case MYSQL_TYPE_NEWDECIMAL: return QMetaType::Double;
    case MYSQL_TYPE_DATE: return QMetaType::QDate;
    case MYSQL_TYPE_DATETIME:
    case MYSQL_TYPE_TIMESTAMP: return QMetaType::QDateTime;
    case MYSQL_TYPE_STRING:
    case MYSQL_TYPE_VAR_STRING:
    case MYSQL_TYPE_BLOB:
    case MYSQL_TYPE_TINY_BLOB:
    case MYSQL_TYPE_MEDIUM_BLOB:
    case MYSQL_TYPE_LONG_BLOB:
    case MYSQL_TYPE_GEOMETRY:
    case MYSQL_TYPE_JSON: return (flags & BINARY_FLAG) ? QMetaType::QByteArray : QMetaType::QString;
    default: return QMetaType::QString;  // TIME (its range passes a day), ENUM, SET, ...
    }
}

enum class Forma { Inteiro, Bits, Data, Hora, Texto };

Forma formaDe(enum_field_types t, QMetaType::Type tipo) {
    if (t == MYSQL_TYPE_BIT) return Forma::Bits;
    if (t == MYSQL_TYPE_TIME) return Forma::Hora;
    if (t == MYSQL_TYPE_DATE || t == MYSQL_TYPE_DATETIME || t == MYSQL_TYPE_TIMESTAMP) return Forma::Data;
    switch (tipo) {
    case QMetaType::Char:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return Forma::Inteiro;
    default: return Forma::Texto;
    }
}

// Every stream alive, to find the one of a connection by its driver.
QList<FluxoServidor *> &vivos() {
    static auto *l = new QList<FluxoServidor *>;  // never destroyed: recordsets end after it at exit
    return *l;
}

// A time of day or span as the server writes it ("08:00:00", "-838:59:59",
// "12:34:56.789" for a column of three decimals), the text the driver
// gives: the hours in two digits at least, a day counted as 24 hours.
qsizetype escreverHora(const MYSQL_TIME &t, unsigned decimais, char *s) {
    char *p = s;
    if (t.neg) *p++ = '-';
    unsigned long horas = t.day * 24UL + t.hour;
    char digitos[12];
    int n = 0;
    do {
        digitos[n++] = char('0' + horas % 10);
        horas /= 10;
    } while (horas);
    if (n < 2) digitos[n++] = '0';
    while (n) *p++ = digitos[--n];
    for (unsigned v : {t.minute, t.second}) {
        *p++ = ':';
        *p++ = char('0' + v / 10 % 10);
        *p++ = char('0' + v % 10);
    }
    if (decimais > 0 && decimais <= 6) {
        *p++ = '.';
        unsigned long f = t.second_part;
        char fracao[6];
        for (int k = 5; k >= 0; --k, f /= 10) fracao[k] = char('0' + f % 10);
        std::memcpy(p, fracao, decimais);
        p += decimais;
    }
    return p - s;
}

// The client library's handle of the connection the driver opened, or null
// where the driver holds none (the driver names it by its type).
MYSQL *handleDoCliente(const QSqlDriver *driver) {
    const QVariant h = driver ? driver->handle() : QVariant();
    if (!h.isValid() || (qstrcmp(h.typeName(), "MYSQL*") != 0 && qstrcmp(h.typeName(), "st_mysql*") != 0))
        return nullptr;
    return *static_cast<MYSQL *const *>(h.constData());
}

// The connections with reads sent ahead and not yet let go.
QList<Conexao *> &comAntecipacao() {
    static auto *l = new QList<Conexao *>;  // never destroyed, as vivos()
    return *l;
}

// The thread that runs the reads sent ahead: made once and kept, waiting
// for work (a thread made for each opening starts too late to be of use).
class Trabalhador {
public:
    static Trabalhador &instancia() {
        static auto *t = new Trabalhador;  // never destroyed: it may be waiting at exit
        return *t;
    }
    void enviar(std::function<void()> f) {
        {
            std::lock_guard<std::mutex> l(m_mutex);
            m_fila.push_back(std::move(f));
        }
        m_cv.notify_one();
    }

private:
    Trabalhador() {
        std::thread([this] {
            mysql_thread_init();
            for (;;) {
                std::function<void()> f;
                {
                    std::unique_lock<std::mutex> l(m_mutex);
                    m_cv.wait(l, [this] { return !m_fila.empty(); });
                    f = std::move(m_fila.front());
                    m_fila.pop_front();
                }
                f();
            }
        }).detach();
    }
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::deque<std::function<void()>> m_fila;
};

quint64 g_tomadas = 0;
quint64 g_lotes = 0;

// A text column's first buffer; a longer value grows it (and it stays grown
// for the rows after).
constexpr unsigned long TEXTO_INICIAL = 256;

// Binds the values (as the Qt driver binds them) and sends the statement
// with its run on its handle. Touches nothing but the handle: the reads
// sent ahead run it on the worker's thread.
bool executarDireto(MYSQL_STMT *stmt, const QByteArray &texto, const QVariantList &valores) {
    // The values, bound as the Qt driver binds them, before the statement is
    // prepared: the statement and its run go to the server together and come
    // back in one exchange (a server without it gets the two one after the
    // other, from the client library itself).
    const unsigned long n = static_cast<unsigned long>(valores.size());
    std::vector<MYSQL_BIND> parametros(n);
    std::vector<my_bool> nulos(n);
    std::vector<QByteArray> textos(n);
    std::vector<MYSQL_TIME> tempos(n);
    union Numero {
        int i;
        long long ll;
        double dbl;
        signed char b;
    };
    std::vector<Numero> numeros(n);
    for (unsigned long i = 0; i < n; ++i) {
        const QVariant &v = valores[int(i)];
        MYSQL_BIND &b = parametros[i];
        std::memset(&b, 0, sizeof b);
        nulos[i] = v.isNull();
        b.is_null = &nulos[i];
        switch (v.typeId()) {
        case QMetaType::QByteArray:
            textos[i] = v.toByteArray();
            b.buffer_type = MYSQL_TYPE_BLOB;
            b.buffer = textos[i].data();
            b.buffer_length = textos[i].size();
            break;
        case QMetaType::QTime:
        case QMetaType::QDate:
        case QMetaType::QDateTime: {
            MYSQL_TIME &t = tempos[i];
            std::memset(&t, 0, sizeof t);
            QDate dia;
            QTime hora;
            if (v.typeId() == QMetaType::QTime) {
                hora = v.toTime();
                b.buffer_type = MYSQL_TYPE_TIME;
                t.time_type = MYSQL_TIMESTAMP_TIME;
            } else if (v.typeId() == QMetaType::QDate) {
                dia = v.toDate();
                b.buffer_type = MYSQL_TYPE_DATE;
                t.time_type = MYSQL_TIMESTAMP_DATE;
            } else {
                const QDateTime dh = v.toDateTime();
                dia = dh.date();
                hora = dh.time();
                b.buffer_type = MYSQL_TYPE_DATETIME;
                t.time_type = MYSQL_TIMESTAMP_DATETIME;
            }
            if (dia.isValid()) {
                t.year = dia.year();
                t.month = dia.month();
                t.day = dia.day();
            }
            if (hora.isValid()) {
                t.hour = hora.hour();
                t.minute = hora.minute();
                t.second = hora.second();
                t.second_part = hora.msec() * 1000;
            }
            b.buffer = &t;
            b.buffer_length = sizeof t;
            break;
        }
        case QMetaType::Int:
        case QMetaType::UInt:
            numeros[i].i = v.typeId() == QMetaType::Int ? v.toInt() : int(v.toUInt());
            b.buffer_type = MYSQL_TYPE_LONG;
            b.buffer = &numeros[i].i;
            b.is_unsigned = v.typeId() == QMetaType::UInt;
            break;
        case QMetaType::Bool:
            numeros[i].b = v.toBool() ? 1 : 0;
            b.buffer_type = MYSQL_TYPE_TINY;
            b.buffer = &numeros[i].b;
            break;
        case QMetaType::Double:
            numeros[i].dbl = v.toDouble();
            b.buffer_type = MYSQL_TYPE_DOUBLE;
            b.buffer = &numeros[i].dbl;
            break;
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            numeros[i].ll = v.typeId() == QMetaType::LongLong ? v.toLongLong() : (long long)v.toULongLong();
            b.buffer_type = MYSQL_TYPE_LONGLONG;
            b.buffer = &numeros[i].ll;
            b.is_unsigned = v.typeId() == QMetaType::ULongLong;
            break;
        default:
            textos[i] = v.toString().toUtf8();
            b.buffer_type = MYSQL_TYPE_STRING;
            b.buffer = textos[i].data();
            b.buffer_length = textos[i].size();
            break;
        }
    }
    unsigned int antecipados = static_cast<unsigned int>(n);
    if (mysql_stmt_attr_set(stmt, STMT_ATTR_PREBIND_PARAMS, &antecipados)) return false;
    if (n > 0 && mysql_stmt_bind_param(stmt, parametros.data())) return false;
    return mariadb_stmt_execute_direct(stmt, texto.constData(), texto.size()) == 0;
}

}  // namespace

struct FluxoServidor::Dados {
    struct Coluna {
        QMetaType::Type tipo = QMetaType::QString;
        Forma forma = Forma::Texto;
        unsigned long bits = 0;  // width of a BIT column
        unsigned decimais = 0;   // of a TIME column
        char hora[24];           // a TIME value written as text
        std::vector<char> buffer;
        unsigned long comprimento = 0;
        my_bool nulo = 0;
        my_bool truncado = 0;
    };
    MYSQL *h = nullptr;
    MYSQL_STMT *stmt = nullptr;
    MYSQL_RES *meta = nullptr;
    std::vector<Coluna> colunas;
    std::vector<MYSQL_BIND> binds;
    QSql::NumericalPrecisionPolicy precisao = QSql::LowPrecisionDouble;
    bool fim = false;
    bool guardado = false;
};

FluxoServidor::FluxoServidor(Conexao &c, const QString &sql, const QVariantList &valores) : d(new Dados), m_c(&c) {
    QSqlDriver *driver = c.m_db.driver();
    d->h = handleDoCliente(driver);
    if (!d->h)
        throw ErroPreparoFluxo(QStringLiteral("conexão sem o cliente do servidor (%1): ")
                                   .arg(QLatin1String(driver ? driver->handle().typeName() : "")) +
                               sql);
    d->precisao = driver->numericalPrecisionPolicy();
    const auto falha = [&](bool preparo) {
        const unsigned codigo = mysql_stmt_errno(d->stmt);
        const QString texto = QString::fromUtf8(mysql_stmt_error(d->stmt)) + QStringLiteral(" -- ") + sql;
        c.verificarQueda(codigo);
        fechar();
        if (preparo) throw ErroPreparoFluxo(texto);
        c.falharComCodigo(codigo, texto);
    };
    d->stmt = mysql_stmt_init(d->h);
    if (!d->stmt) {
        c.verificarQueda(mysql_errno(d->h));
        throw ErroPreparoFluxo(QString::fromUtf8(mysql_error(d->h)) + QStringLiteral(" -- ") + sql);
    }
    const QByteArray texto = sql.toUtf8();
    const unsigned long n = static_cast<unsigned long>(valores.size());
    const bool executou = executarDireto(d->stmt, texto, valores);
    const unsigned codigo = executou ? 0 : mysql_stmt_errno(d->stmt);
    if (!executou) {
        c.verificarQueda(codigo);
        // The session was found ended: as a statement that did not reach the
        // server, a read runs again in a new session when nothing of the
        // old one is open here (it changes nothing on the server; a write,
        // which may have run, is never sent again).
        if (c.m_perdida && !banco_interno::ehEscrita(sql)) falha(true);
    }
    // The values are counted against what the statement asks for once the
    // server has read it: a statement that asks for other than the values
    // given reads nothing.
    const unsigned long pedidos = mysql_stmt_param_count(d->stmt);
    if (pedidos != n && (executou || pedidos > 0 || codigo == ER_WRONG_ARGUMENTS)) {
        fechar();
        throw ErroBanco(QStringLiteral("%1 valores para %2 parâmetros -- ").arg(valores.size()).arg(pedidos) + sql);
    }
    if (!executou) falha(false);
    ligarColunas();
}

FluxoServidor::FluxoServidor(Conexao &c, st_mysql_stmt *executado) : d(new Dados), m_c(&c) {
    d->h = handleDoCliente(c.m_db.driver());
    d->precisao = c.m_db.driver()->numericalPrecisionPolicy();
    d->stmt = executado;
    d->guardado = true;
    ligarColunas();
}

void FluxoServidor::ligarColunas() {
    d->meta = mysql_stmt_result_metadata(d->stmt);
    if (!d->meta) {
        // A statement with no rows: nothing to stream.
        fechar();
        d->fim = true;
        return;
    }
    const unsigned colunas = mysql_num_fields(d->meta);
    d->colunas.resize(colunas);
    d->binds.resize(colunas);
    for (unsigned i = 0; i < colunas; ++i) {
        const MYSQL_FIELD *f = mysql_fetch_field_direct(d->meta, i);
        Dados::Coluna &col = d->colunas[i];
        MYSQL_BIND &b = d->binds[i];
        std::memset(&b, 0, sizeof b);
        m_nomes << QString::fromUtf8(f->name);
        col.tipo = tipoDaColuna(f->type, f->flags);
        col.forma = formaDe(f->type, col.tipo);
        switch (col.forma) {
        case Forma::Inteiro:
            col.buffer.resize(sizeof(long long));
            b.buffer_type = MYSQL_TYPE_LONGLONG;
            b.is_unsigned = (f->flags & UNSIGNED_FLAG) ? 1 : 0;
            break;
        case Forma::Bits:
            col.bits = f->length;
            col.buffer.resize(sizeof(unsigned long long));
            b.buffer_type = MYSQL_TYPE_BIT;
            break;
        case Forma::Data:
            col.buffer.resize(sizeof(MYSQL_TIME));
            b.buffer_type = f->type;
            break;
        case Forma::Hora:
            // Taken in its own type and written as text here (the driver's
            // text), not formatted by the client library for each row.
            col.buffer.resize(sizeof(MYSQL_TIME));
            col.decimais = f->decimals;
            b.buffer_type = MYSQL_TYPE_TIME;
            break;
        case Forma::Texto:
            // Decimals and texts as the server's text (as the driver asks
            // them).
            col.buffer.resize(std::min<unsigned long>(f->length + 1, TEXTO_INICIAL));
            b.buffer_type = MYSQL_TYPE_STRING;
            break;
        }
        b.buffer = col.buffer.data();
        b.buffer_length = col.buffer.size();
        b.length = &col.comprimento;
        b.is_null = &col.nulo;
        b.error = &col.truncado;
    }
    if (mysql_stmt_bind_result(d->stmt, d->binds.data())) {
        const unsigned codigo = mysql_stmt_errno(d->stmt);
        const QString texto = QString::fromUtf8(mysql_stmt_error(d->stmt));
        Conexao *c = m_c;
        fechar();
        c->falharComCodigo(codigo, texto);
    }
    m_c->m_fluxo = this;
    vivos().append(this);
}

FluxoServidor::~FluxoServidor() {
    fechar();
    vivos().removeOne(this);
}

void FluxoServidor::esperarAntecipadas(const QSqlDriver *driver) noexcept {
    if (!driver) return;
    for (Conexao *c : comAntecipacao())
        if (c->m_db.driver() == driver) c->esperarAntecipadas();
}

void FluxoServidor::guardarAntesDeLiberar(const QSqlDriver *driver) noexcept {
    if (!driver) return;
    // The client library writes to the connection as it lets a result go.
    esperarAntecipadas(driver);
    for (FluxoServidor *f : vivos()) {
        if (!f->m_c || f->m_c->m_fluxo != f || f->m_c->m_db.driver() != driver) continue;
        try {
            f->m_c->guardarFluxo();
        } catch (...) {
        }
        return;
    }
}

bool FluxoServidor::proxima() {
    if (d->fim) return false;
    // Stepping reads the connection.
    if (m_c) m_c->esperarAntecipadas();
    if (!d->stmt) throw ErroBanco(QStringLiteral("leitura interrompida antes da última linha"));
    if (!d->guardado && d->h->status != MYSQL_STATUS_STMT_RESULT) {
        // The rest was read off the connection and let go (a statement of
        // the driver closed around the data layer): the rows are lost, and
        // waiting for them would only end at the read time-out.
        fechar();
        throw ErroBanco(QStringLiteral("leitura interrompida: o resto do resultado foi descartado na conexão"));
    }
    const int r = mysql_stmt_fetch(d->stmt);
    if (r == MYSQL_NO_DATA) {
        d->fim = true;
        if (m_c && m_c->m_fluxo == this) m_c->m_fluxo = nullptr;
        return false;
    }
    if (r == 1) {
        const unsigned codigo = mysql_stmt_errno(d->stmt);
        const QString texto = QString::fromUtf8(mysql_stmt_error(d->stmt));
        // The stream is over without its last row: every later step fails
        // too, and the connection is left to the next operation.
        Conexao *c = m_c;
        fechar();
        if (c) c->falharComCodigo(codigo, QStringLiteral("leitura interrompida: ") + texto);
        throw ErroBanco(QStringLiteral("leitura interrompida: ") + texto);
    }
    if (r == MYSQL_DATA_TRUNCATED) {
        // A value longer than its column's buffer: the buffer grows and the
        // value is read again whole.
        bool cresceu = false;
        for (unsigned i = 0; i < d->colunas.size(); ++i) {
            Dados::Coluna &col = d->colunas[i];
            MYSQL_BIND &b = d->binds[i];
            if (col.forma != Forma::Texto || col.nulo || col.comprimento < b.buffer_length) continue;
            col.buffer.resize(col.comprimento + 1);
            b.buffer = col.buffer.data();
            b.buffer_length = col.buffer.size();
            if (mysql_stmt_fetch_column(d->stmt, &b, i, 0)) {
                const QString texto = QString::fromUtf8(mysql_stmt_error(d->stmt));
                const unsigned codigo = mysql_stmt_errno(d->stmt);
                Conexao *c = m_c;
                fechar();
                if (c) c->falharComCodigo(codigo, QStringLiteral("leitura interrompida: ") + texto);
                throw ErroBanco(QStringLiteral("leitura interrompida: ") + texto);
            }
            cresceu = true;
        }
        if (cresceu && mysql_stmt_bind_result(d->stmt, d->binds.data())) {
            const QString texto = QString::fromUtf8(mysql_stmt_error(d->stmt));
            fechar();
            throw ErroBanco(QStringLiteral("leitura interrompida: ") + texto);
        }
    }
    return true;
}

QVariant FluxoServidor::valor(int i) const {
    const Dados::Coluna &col = d->colunas[size_t(i)];
    if (col.nulo) return QVariant(QMetaType(col.tipo));
    const char *p = col.buffer.data();
    switch (col.forma) {
    case Forma::Inteiro: {
        long long v;
        std::memcpy(&v, p, sizeof v);
        switch (col.tipo) {
        case QMetaType::Char:
        case QMetaType::Int: return QVariant(int(v));
        case QMetaType::UChar:
        case QMetaType::UInt: return QVariant(uint(v));
        case QMetaType::Short: return QVariant::fromValue(short(v));
        case QMetaType::UShort: return QVariant::fromValue(ushort(v));
        case QMetaType::ULongLong: return QVariant(qulonglong(v));
        default: return QVariant(qlonglong(v));
        }
    }
    case Forma::Bits: {
        const unsigned long bytes = std::min<unsigned long>((col.bits + 7) / 8, col.comprimento);
        quint64 v = 0;
        for (unsigned long k = 0; k < bytes; ++k) v = (v << 8) | static_cast<unsigned char>(p[k]);
        return QVariant::fromValue(v);
    }
    case Forma::Data: {
        MYSQL_TIME t;
        std::memcpy(&t, p, sizeof t);
        const QDate dia(int(t.year), int(t.month), int(t.day));
        if (col.tipo == QMetaType::QDate) return dia;
        return QDateTime(dia, QTime(int(t.hour), int(t.minute), int(t.second), int(t.second_part / 1000)));
    }
    case Forma::Hora: {
        MYSQL_TIME t;
        std::memcpy(&t, p, sizeof t);
        char texto[24];
        return QString::fromLatin1(texto, escreverHora(t, col.decimais, texto));
    }
    case Forma::Texto: break;
    }
    if (col.tipo == QMetaType::QByteArray) return QByteArray(p, qsizetype(col.comprimento));
    const QString texto = QString::fromUtf8(p, qsizetype(col.comprimento));
    if (col.tipo != QMetaType::Double) return texto;
    bool ok = false;
    const double n = texto.toDouble(&ok);
    switch (d->precisao) {
    case QSql::LowPrecisionInt32: return ok ? QVariant(QVariant(n).toInt()) : QVariant();
    case QSql::LowPrecisionInt64: return ok ? QVariant(QVariant(n).toLongLong()) : QVariant();
    case QSql::LowPrecisionDouble: return ok ? QVariant(n) : QVariant();
    default: return texto;
    }
}

ValorCampo FluxoServidor::vista(int i) const {
    const Dados::Coluna &col = d->colunas[size_t(i)];
    if (col.nulo) return ValorCampo::nulo(col.tipo);
    const char *p = col.buffer.data();
    switch (col.forma) {
    case Forma::Inteiro: {
        long long v;
        std::memcpy(&v, p, sizeof v);
        switch (col.tipo) {
        case QMetaType::Char:
        case QMetaType::Int: return ValorCampo::inteiro(int(v), QMetaType::Int);
        case QMetaType::Short: return ValorCampo::inteiro(short(v), QMetaType::Short);
        case QMetaType::LongLong: return ValorCampo::inteiro(v, QMetaType::LongLong);
        case QMetaType::UChar:
        case QMetaType::UInt: return ValorCampo::semSinal(uint(v), QMetaType::UInt);
        case QMetaType::UShort: return ValorCampo::semSinal(ushort(v), QMetaType::UShort);
        default: return ValorCampo::semSinal(qulonglong(v), QMetaType::ULongLong);
        }
    }
    case Forma::Data: {
        MYSQL_TIME t;
        std::memcpy(&t, p, sizeof t);
        if (col.tipo == QMetaType::QDate) return ValorCampo::data(int(t.year), int(t.month), int(t.day));
        return ValorCampo::dataHora(int(t.year), int(t.month), int(t.day), int(t.hour), int(t.minute),
                                    int(t.second), int(t.second_part / 1000));
    }
    case Forma::Hora: {
        MYSQL_TIME t;
        std::memcpy(&t, p, sizeof t);
        Dados::Coluna &escrita = d->colunas[size_t(i)];
        return ValorCampo::utf8(escrita.hora, escreverHora(t, col.decimais, escrita.hora));
    }
    case Forma::Texto:
        if (col.tipo == QMetaType::QString) return ValorCampo::utf8(p, qsizetype(col.comprimento));
        if (col.tipo == QMetaType::Double && d->precisao == QSql::LowPrecisionDouble) {
            // The server's text of a decimal or a double read straight from
            // its bytes: the same double the driver's text conversion gives,
            // without a string made for each value. Any text it does not
            // read whole goes the driver's way.
            double n = 0;
            const char *fim = p + col.comprimento;
            const auto [q, erro] = std::from_chars(p, fim, n);
            if (erro == std::errc() && q == fim) return ValorCampo(QVariant(n));
        }
        break;
    case Forma::Bits: break;
    }
    return ValorCampo(valor(i));
}

void FluxoServidor::guardar() {
    if (!d->stmt || d->fim || d->guardado) return;
    if (m_c && m_c->m_fluxo == this) m_c->m_fluxo = nullptr;
    d->guardado = true;
    if (mysql_stmt_store_result(d->stmt)) {
        const unsigned codigo = mysql_stmt_errno(d->stmt);
        const QString texto = QString::fromUtf8(mysql_stmt_error(d->stmt));
        // The stream cannot go on; its reader finds it interrupted.
        mysql_stmt_close(d->stmt);
        d->stmt = nullptr;
        if (m_c) m_c->falharComCodigo(codigo, QStringLiteral("leitura interrompida: ") + texto);
        throw ErroBanco(QStringLiteral("leitura interrompida: ") + texto);
    }
}

void FluxoServidor::fechar() {
    if (m_c && m_c->m_fluxo == this) m_c->m_fluxo = nullptr;
    if (d->stmt) {
        // Closing writes to the connection.
        if (m_c) m_c->esperarAntecipadas();
        // Rows not read are read off the connection here and let go: the
        // connection is ready for its next statement.
        if (mysql_stmt_close(d->stmt) && m_c) m_c->verificarQueda(mysql_errno(d->h));
        d->stmt = nullptr;
    }
    if (d->meta) {
        mysql_free_result(d->meta);
        d->meta = nullptr;
    }
}

void FluxoServidor::soltar() {
    fechar();
    m_c = nullptr;
}

// ---- Reads sent ahead ---------------------------------------------------------

// The reads sent ahead on one connection, run in order by the worker on the
// connection's client handle while nothing else uses it, each result kept
// whole in this process.
struct Conexao::Antecipacao {
    struct Leitura {
        QString sql;  // as the reader asks for it
        QVariantList valores;
        QByteArray texto;  // in the engine's dialect
        QVariantList vinculados;
        MYSQL_STMT *stmt = nullptr;
        bool pronta = false;  // run and kept whole
    };
    quint64 lote = 0;
    std::vector<Leitura> leituras;
    size_t proxima = 0;  // the first not taken
    // The worker's end of the batch.
    std::mutex mutex;
    std::condition_variable cv;
    bool enviada = false, feita = false;

    void rodar(MYSQL *h) noexcept {
        try {
            for (Leitura &l : leituras) {
                l.stmt = mysql_stmt_init(h);
                // A read that fails is left to its reader, which runs it
                // again and meets the failure as it would have; none after
                // it is sent. A result is read off the connection whole
                // before its values are counted, so the connection is ready
                // whatever the count.
                if (!l.stmt || !executarDireto(l.stmt, l.texto, l.vinculados) || mysql_stmt_store_result(l.stmt) ||
                    mysql_stmt_param_count(l.stmt) != static_cast<unsigned long>(l.vinculados.size()))
                    break;
                l.pronta = true;
            }
        } catch (...) {
        }
        std::lock_guard<std::mutex> g(mutex);
        feita = true;
        cv.notify_all();
    }
    void esperar() {
        if (!enviada) return;
        std::unique_lock<std::mutex> g(mutex);
        cv.wait(g, [this] { return feita; });
    }
    // Waits, then closes every statement not taken.
    void descartar() {
        esperar();
        for (size_t i = proxima; i < leituras.size(); ++i) {
            if (leituras[i].stmt) mysql_stmt_close(leituras[i].stmt);
            leituras[i].stmt = nullptr;
        }
        proxima = leituras.size();
    }
};

void Conexao::esperarAntecipadas() {
    if (m_antecipacao) m_antecipacao->esperar();
}

void Conexao::descartarAntecipadas() {
    if (!m_antecipacao) return;
    m_antecipacao->descartar();
    m_antecipacao.reset();
    comAntecipacao().removeOne(this);
}

st_mysql_stmt *Conexao::tomarAntecipada(const QString &sql, const QVariantList &valores) {
    if (!m_antecipacao) return nullptr;
    m_antecipacao->esperar();
    Antecipacao &a = *m_antecipacao;
    if (!m_perdida && a.proxima < a.leituras.size()) {
        Antecipacao::Leitura &l = a.leituras[a.proxima];
        if (l.pronta && l.sql == sql && l.valores == valores) {
            MYSQL_STMT *stmt = l.stmt;
            l.stmt = nullptr;
            ++a.proxima;
            ++g_tomadas;
            if (a.proxima == a.leituras.size()) descartarAntecipadas();
            return stmt;
        }
    }
    // Not the read that was sent next: what was sent is let go.
    descartarAntecipadas();
    return nullptr;
}

LeiturasAntecipadas::LeiturasAntecipadas(const QList<LeituraPrevista> &leituras) {
    for (const LeituraPrevista &p : leituras) {
        Conexao *c = p.c;
        if (!c || c->motor() != Motor::MySQL || !c->aberta() || c->m_perdida || c->m_fluxo || c->m_travas > 0) continue;
        bool nova = true;
        for (const Enviada &e : m_enviadas) nova = nova && e.c != c;
        // One batch a connection (one sent before and not taken is let go).
        if (nova) {
            c->descartarAntecipadas();
            c->m_antecipacao = std::make_shared<Conexao::Antecipacao>();
            c->m_antecipacao->lote = ++g_lotes;
            m_enviadas.append({c, c->m_antecipacao->lote});
        }
        Conexao::Antecipacao::Leitura l;
        l.sql = p.sql;
        l.valores = p.valores;
        l.texto = c->traduzir(p.sql).toUtf8();
        l.vinculados = valoresSemControles(p.sql, p.valores);
        c->m_antecipacao->leituras.push_back(std::move(l));
    }
    for (const Enviada &e : m_enviadas) {
        MYSQL *handle = handleDoCliente(e.c->m_db.driver());
        if (!handle) {
            e.c->descartarAntecipadas();
            continue;
        }
        std::shared_ptr<Conexao::Antecipacao> a = e.c->m_antecipacao;
        comAntecipacao().append(e.c);
        Trabalhador::instancia().enviar([a, handle] { a->rodar(handle); });
        // Waited for only once it is on its way (the worker never reads it).
        a->enviada = true;
    }
}

LeiturasAntecipadas::~LeiturasAntecipadas() {
    for (const Enviada &e : m_enviadas)
        if (comAntecipacao().contains(e.c) && e.c->m_antecipacao && e.c->m_antecipacao->lote == e.lote)
            e.c->descartarAntecipadas();
}

quint64 leiturasAntecipadasTomadas() { return g_tomadas; }

}  // namespace korv

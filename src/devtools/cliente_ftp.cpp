/*
 * Runs FTP operations with libcurl on a worker thread, so that the window stays responsive.
 * Execute checks the request on the caller's thread, raises the busy flag and starts executar,
 * which performs the operation and, if it succeeded, lists the folder again. The answer, the names
 * and the error text pass between the threads under m_mutex, while the busy and stop flags are
 * atomics. States travel back as queued calls, so StateChanged is emitted on the object's own
 * thread. definir must have accepted an address before Execute takes any operation but Fechar.
 */
#include "devtools/cliente_ftp.h"

#include "platform/acao_usuario.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QUrl>

#include <curl/curl.h>

namespace korv::devtools {

namespace {

// Owns one easy handle and its command list. libcurl does not copy the list given to
// CURLOPT_QUOTE, so it has to live until the transfer is over; the destructor frees both on every
// way out.
struct Curl {
    CURL *h = curl_easy_init();
    curl_slist *comandos = nullptr;
    ~Curl() {
        if (comandos) curl_slist_free_all(comandos);
        if (h) curl_easy_cleanup(h);
    }
};

size_t paraTexto(char *p, size_t tam, size_t n, void *dest) {
    static_cast<QByteArray *>(dest)->append(p, qsizetype(tam * n));
    return tam * n;
}
// A failed write gives -1, which as size_t differs from the size offered; libcurl takes any such
// difference as an error and ends the transfer.
size_t paraArquivo(char *p, size_t tam, size_t n, void *dest) {
    return size_t(static_cast<QFile *>(dest)->write(p, qint64(tam * n)));
}
size_t deArquivo(char *p, size_t tam, size_t n, void *orig) {
    // 0 at the end of the file tells libcurl that the upload is complete, so a read error needs
    // its own abort code or the remote file would end early as if whole.
    const qint64 lido = static_cast<QFile *>(orig)->read(p, qint64(tam * n));
    return lido < 0 ? CURL_READFUNC_ABORT : size_t(lido);
}
// libcurl calls this regularly during a transfer; a value other than 0 aborts it. This is how
// m_parar reaches a running operation.
int progresso(void *parar, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool> *>(parar)->load() ? 1 : 0;
}

// Names are pasted into FTP command lines, where a line break ends the command; a name holding one
// would be sent as two commands.
bool temQuebra(const QString &s) { return s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r')); }

}  // namespace

// The global setup happens here, before a worker thread can create its first handle.
ClienteFtp::ClienteFtp(QObject *parent) : QObject(parent) { curl_global_init(CURL_GLOBAL_DEFAULT); }

ClienteFtp::~ClienteFtp() {
    // The flag comes first so that the join waits for an aborted transfer, not a full one. The
    // join is needed because the worker uses this object's members, and destroying a joinable
    // std::thread ends the program.
    m_parar = true;
    if (m_thread.joinable()) m_thread.join();
}

void ClienteFtp::definir(const QString &url, const QString &usuario, const QString &senha) {
    const QUrl u(url.trimmed());
    const bool ftp = u.isValid() && u.scheme().compare(QLatin1String("ftp"), Qt::CaseInsensitive) == 0 &&
                     !u.host().isEmpty() && !temQuebra(url) && !temQuebra(usuario) && !temQuebra(senha);
    // Cleared before the test, so that a refused address also drops the earlier one and leaves the
    // client disconnected.
    m_url.clear();
    if (!ftp) return;
    QString base = QStringLiteral("ftp://") + u.host() + (u.port() > 0 ? QStringLiteral(":%1").arg(u.port()) : QString()) +
                   (u.path(QUrl::FullyEncoded).isEmpty() ? QStringLiteral("/") : u.path(QUrl::FullyEncoded));
    if (!base.endsWith(QLatin1Char('/'))) base += QLatin1Char('/');
    m_url = base;
    m_usuario = usuario;
    m_senha = senha;
}

bool ClienteFtp::Execute(Operacao op, const QString &a, const QString &b) {
    // Closing only raises the flag and returns; the worker notices it at its next progress call
    // and then reports Erro itself.
    if (op == Operacao::Fechar) {
        m_parar = true;
        return true;
    }
    if (m_url.isEmpty() || m_ocupado || temQuebra(a) || temQuebra(b)) {
        avisar(Erro);
        return false;
    }
    // The previous worker is done but still joinable, and assigning over a joinable std::thread
    // would end the program. The stop flag is lowered next, or an earlier Fechar would abort the
    // new operation.
    if (m_thread.joinable()) m_thread.join();
    m_ocupado = true;
    m_parar = false;
    avisar(Conectando);
    m_thread = std::thread([this, op, a, b] { executar(op, a, b); });
    return true;
}

void ClienteFtp::avisar(int estado) {
    // Queued even when called from the object's own thread, so Execute returns before its caller
    // sees any state.
    QMetaObject::invokeMethod(this, [this, estado] { emit StateChanged(estado); }, Qt::QueuedConnection);
}

void ClienteFtp::executar(Operacao op, QString a, QString b) {
    const QByteArray usuario = m_usuario.toUtf8(), senha = m_senha.toUtf8();
    auto preparar = [&](Curl &c, const QString &caminho) {
        // The whole path is encoded, slashes included: "a b.txt" becomes "a%20b.txt". An empty
        // path leaves the folder address, which libcurl treats as a directory.
        const QByteArray url = (m_url + QString::fromLatin1(QUrl::toPercentEncoding(caminho))).toUtf8();
        curl_easy_setopt(c.h, CURLOPT_URL, url.constData());
        curl_easy_setopt(c.h, CURLOPT_USERNAME, usuario.constData());
        curl_easy_setopt(c.h, CURLOPT_PASSWORD, senha.constData());
        curl_easy_setopt(c.h, CURLOPT_USE_SSL, long(CURLUSESSL_TRY));
        curl_easy_setopt(c.h, CURLOPT_CONNECTTIMEOUT, 15L);
        // Less than 1 byte per second during 60 seconds ends the transfer, so a silent server
        // cannot keep the client busy for good.
        curl_easy_setopt(c.h, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(c.h, CURLOPT_LOW_SPEED_TIME, 60L);
        // Keeps libcurl from using signals for its time-outs, as a program with several threads
        // requires.
        curl_easy_setopt(c.h, CURLOPT_NOSIGNAL, 1L);
        // Progress calls are off by default; without this line m_parar would never be looked at.
        curl_easy_setopt(c.h, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(c.h, CURLOPT_XFERINFOFUNCTION, progresso);
        curl_easy_setopt(c.h, CURLOPT_XFERINFODATA, &m_parar);
    };
    auto comandos = [&](Curl &c, std::initializer_list<QString> lista) {
        // curl_slist_append copies the text, so the temporary UTF-8 bytes may go at once. NOBODY
        // below leaves just the commands to run, with no listing fetched.
        for (const QString &cmd : lista) c.comandos = curl_slist_append(c.comandos, cmd.toUtf8().constData());
        curl_easy_setopt(c.h, CURLOPT_QUOTE, c.comandos);
        curl_easy_setopt(c.h, CURLOPT_NOBODY, 1L);
    };

    CURLcode r = CURLE_OK;
    {
        Curl c;
        switch (op) {
        // Nothing to do here: r stays CURLE_OK and the listing below is the operation.
        case Operacao::Listar: break;
        case Operacao::CriarPasta:
            preparar(c, QString());
            comandos(c, {QStringLiteral("MKD ") + a});
            r = curl_easy_perform(c.h);
            break;
        case Operacao::Excluir:
            preparar(c, QString());
            comandos(c, {QStringLiteral("DELE ") + a});
            r = curl_easy_perform(c.h);
            break;
        case Operacao::Renomear:
            preparar(c, QString());
            comandos(c, {QStringLiteral("RNFR ") + a, QStringLiteral("RNTO ") + b});
            r = curl_easy_perform(c.h);
            break;
        case Operacao::Baixar: {
            QFile f(b);
            // NewOnly fails when the local file exists, so the remove after a failed transfer can
            // only delete a file created here.
            if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
                r = CURLE_WRITE_ERROR;
                break;
            }
            preparar(c, a);
            curl_easy_setopt(c.h, CURLOPT_WRITEFUNCTION, paraArquivo);
            curl_easy_setopt(c.h, CURLOPT_WRITEDATA, &f);
            r = curl_easy_perform(c.h);
            f.close();
            if (r != CURLE_OK) f.remove();  // no half file stays behind
            break;
        }
        case Operacao::Enviar: {
            QFile f(a);
            if (!f.open(QIODevice::ReadOnly)) {
                r = CURLE_READ_ERROR;
                break;
            }
            preparar(c, b);
            curl_easy_setopt(c.h, CURLOPT_UPLOAD, 1L);
            curl_easy_setopt(c.h, CURLOPT_READFUNCTION, deArquivo);
            curl_easy_setopt(c.h, CURLOPT_READDATA, &f);
            curl_easy_setopt(c.h, CURLOPT_INFILESIZE_LARGE, curl_off_t(f.size()));
            r = curl_easy_perform(c.h);
            break;
        }
        case Operacao::Fechar: break;
        }
    }
    QByteArray lista;
    // Runs after the block above has destroyed its handle. A failure here replaces r, so the final
    // state covers both the operation and the listing.
    if (r == CURLE_OK) {
        Curl c;
        preparar(c, QString());
        curl_easy_setopt(c.h, CURLOPT_DIRLISTONLY, 1L);
        curl_easy_setopt(c.h, CURLOPT_WRITEFUNCTION, paraTexto);
        curl_easy_setopt(c.h, CURLOPT_WRITEDATA, &lista);
        r = curl_easy_perform(c.h);
    }
    {
        std::lock_guard<std::mutex> g(m_mutex);
        m_erro = r == CURLE_OK ? QString() : QString::fromUtf8(curl_easy_strerror(r));
        // After a failure the previous answer and names stay as they were; only the error text
        // changes.
        if (r == CURLE_OK) {
            m_resposta = QString::fromUtf8(lista);
            m_lido = 0;
            QStringList nomes;
            // "a.txt\r\nb.txt\r\n" splits into two names, each with a trailing \r, and an empty
            // end; trimming and the tests leave a.txt and b.txt.
            for (const QString &l : m_resposta.split(QLatin1Char('\n'))) {
                const QString n = l.trimmed();
                if (!n.isEmpty() && n != QLatin1String(".") && n != QLatin1String("..")) nomes << n;
            }
            m_arquivos = nomes;
        }
    }
    // Lowered before the notification, so that a handler of the final state can already start the
    // next operation.
    m_ocupado = false;
    avisar(r == CURLE_OK ? Completado : Erro);
}

QString ClienteFtp::GetChunk(int tamanho) {
    std::lock_guard<std::mutex> g(m_mutex);
    // With 1500 characters and pieces of 1024 the calls give 1024, then 476, then an empty text.
    // m_lido returns to 0 with each new answer.
    const QString p = m_resposta.mid(m_lido, tamanho);
    m_lido += int(p.size());
    return p;
}

QStringList ClienteFtp::arquivos() const {
    std::lock_guard<std::mutex> g(m_mutex);
    return m_arquivos;
}

QString ClienteFtp::ultimoErro() const {
    std::lock_guard<std::mutex> g(m_mutex);
    return m_erro;
}

bool ClienteFtp::aguardar(int ms) {
    QElapsedTimer t;
    t.start();
    // Whatever the events run meanwhile are actions of their own.
    const LacoAninhado laco;
    // Events must be processed here because the state notifications are queued to this thread; the
    // short sleep keeps the loop from using a whole processor.
    while (m_ocupado && t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    // The last notification is queued: let it arrive.
    QCoreApplication::processEvents();
    return !m_ocupado;
}

}  // namespace korv::devtools

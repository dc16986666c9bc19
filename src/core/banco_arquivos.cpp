#include "core/banco.h"

#include "core/banco_interno.h"
#include "core/embaralhar.h"
#include "core/texto.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>

// The settings files: which file a logical database's key names, their
// folder, and how a file is read and written.

namespace korv {

namespace banco_interno {

bool ehSqlite(const ValoresConexao &v) { return v.driver.compare(QLatin1String("QSQLITE"), Qt::CaseInsensitive) == 0; }

}  // namespace banco_interno

using namespace banco_interno;

namespace {

struct Chave {
    const char *chave;
    const char *arquivo;
};
// Compared as whole texts, letter case included, in this order.
const Chave CHAVES[] = {
    {"KORVANDE", "KORVANDE18.INI"},
    {"KORVANDE_LOG", "KORVANDE18_LOG.INI"},
    {"IMPRESSAO", "KORVANDE18_IMPR.INI"},
    {"CEP", "KORVANDE18_CEP.INI"},
    {"KORVANDE18_CEP", "KORVANDE18_CEP.INI"},
    {"KORVANDE_DOC", "KORVANDE18_DOC.INI"},
    {"KORVANDE_IMPR", "KORVANDE18_IMPR.INI"},
    {"KORVANDE_CONFDRU", "KORVANDE18_CONFDRU.INI"},
    {"CONFDRU", "KORVANDE18_CONFDRU.INI"},
    {"KORVANDE_SPED", "KORVANDE18_SPED.INI"},
    {"KORVANDE_ZTR", "KORVANDE18_ZTR.INI"},
    {"FINANCEIRO", "FINANCEIRO.INI"},
};

}  // namespace

// ---- Settings files ------------------------------------------------------------

QStringList chavesConhecidas() {
    QStringList l;
    for (const auto &c : CHAVES) l << QString::fromLatin1(c.chave);
    return l;
}

QString arquivoDaChave(const QString &chave) {
    for (const auto &c : CHAVES)
        if (chave == QLatin1String(c.chave)) return QString::fromLatin1(c.arquivo);
    return QString();
}

QString pastaConfiguracao() {
    QByteArray env = qgetenv("KORVANDE_DIR");
    if (!env.isEmpty()) return QString::fromLocal8Bit(env);
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/korvande");
}

ValoresConexao &valoresDaExecucao() {
    static ValoresConexao v;
    return v;
}

namespace {
QString decodificar(const QByteArray &bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString s = utf8(bytes);
    if (!utf8.hasError()) return s;
    return QString::fromLatin1(bytes);  // the system's 8-bit code page
}

// Our own lines: "Nome = valor" (name compared ignoring case).
bool linhaExtra(const QString &linha, const char *nome, QString &valor) {
    int igual = linha.indexOf(QLatin1Char('='));
    if (igual < 0) return false;
    if (aparar(linha.left(igual)).compare(QLatin1String(nome), Qt::CaseInsensitive) != 0) return false;
    valor = aparar(linha.mid(igual + 1));
    return true;
}
// The station's wait for another station's lock: whole seconds from 1 to
// ESPERA_TRAVAS_MAXIMA. Any other value is not refused (the station still
// opens), but the station's log says which wait is used in its place.
void lerEspera(const QString &caminho, const QString &valor, ValoresConexao &v) {
    bool inteiro = false;
    const int n = valor.toInt(&inteiro);
    v.esperaTravas = inteiro ? n : 0;
    if (inteiro && n >= 1 && n <= ESPERA_TRAVAS_MAXIMA) return;
    qWarning("%s", qPrintable(QStringLiteral("A LINHA \"EsperaTravas = %1\" DE %2 NÃO É UM NÚMERO INTEIRO DE 1 A %3: "
                                             "USADA A ESPERA DE %4 SEGUNDOS")
                                  .arg(valor, QDir::toNativeSeparators(caminho))
                                  .arg(ESPERA_TRAVAS_MAXIMA)
                                  .arg(esperaTravas(v))));
}
}  // namespace

bool lerArquivoConfiguracao(const QString &caminho, ValoresConexao &v, QString *motivo) {
    const auto falha = [&](const QString &m) {
        if (motivo) *motivo = QStringLiteral("O ARQUIVO DE CONFIGURAÇÃO ") + QDir::toNativeSeparators(caminho) + m;
        return false;
    };
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return falha(QStringLiteral(" NÃO PÔDE SER LIDO."));
    const QByteArray tudo = f.readAll();
    f.close();
    v.driver.clear();
    v.arquivo.clear();
    v.opcoes.clear();
    v.porta = 0;
    v.esperaTravas = 0;
    v.outrosNos.clear();
    const QString texto = decodificar(tudo);
    // A line ends at its line feed, one carriage return before it being a
    // part of the end (the system's files end their lines with both), as is
    // one at the very end of the file: any other carriage return is a part
    // of the value.
    const QStringList linhas = texto.split(QLatin1Char('\n'));
    for (int i = 0; i < linhas.size(); ++i) {
        QString linha = linhas[i];
        if (i == linhas.size() - 1 && linha.isEmpty()) break;
        if (linha.endsWith(QLatin1Char('\r'))) linha.chop(1);
        // The system's four lines, by their first characters, each value
        // from its fixed position to the end of the line, as the system
        // reads them: "Servidor = ", "Banco = ", "usuario=" and "Senha = ".
        // A "Senha" or "Banco" line of fewer than seven characters fails
        // the file, as the system's Mid() past the end of it does.
        if (linha.startsWith(QLatin1String("Senha"))) {
            if (linha.size() < 7) return falha(QStringLiteral(" TEM A LINHA \"Senha\" INCOMPLETA."));
            // The scramble never puts a blank at either end of the stored
            // text, so the trim leaves the password's own blanks alone.
            v.senha = embaralharInteira(aparar(linha.mid(7)));
        } else if (linha.startsWith(QLatin1String("usuario"))) {
            v.usuario = aparar(linha.mid(8));
        } else if (linha.startsWith(QLatin1String("Banco"))) {
            if (linha.size() < 7) return falha(QStringLiteral(" TEM A LINHA \"Banco\" INCOMPLETA."));
            v.banco = aparar(linha.mid(7));
        } else if (linha.startsWith(QLatin1String("Servidor"))) {
            v.servidor = aparar(linha.mid(11));
        } else {
            QString valor;
            if (linhaExtra(linha, "Driver", valor)) v.driver = valor;
            else if (linhaExtra(linha, "Arquivo", valor)) v.arquivo = valor;
            else if (linhaExtra(linha, "Opcoes", valor)) v.opcoes = valor;
            else if (linhaExtra(linha, "Porta", valor)) v.porta = valor.toInt();
            else if (linhaExtra(linha, "EsperaTravas", valor)) lerEspera(caminho, valor, v);
            else if (linhaExtra(linha, "OutrosNos", valor)) {
                for (const QString &no : valor.split(QLatin1Char(','), Qt::SkipEmptyParts))
                    if (!no.trimmed().isEmpty()) v.outrosNos << no.trimmed();
            }
        }
    }
    // Without its file the embedded engine would open a database in memory
    // and lose everything typed at the end of the run.
    if (ehSqlite(v) && v.arquivo.isEmpty())
        return falha(QStringLiteral(" INDICA \"Driver = QSQLITE\" SEM A LINHA \"Arquivo = <caminho do banco>\"."));
    return true;
}

namespace {
// Whether a value written on its line reads back as it is: a line break
// would end the line inside it (and what follows would be read as a line
// of its own), and the reader trims the blanks at the ends of a value.
bool gravavel(const QString &valor) {
    if (valor.contains(QLatin1Char('\n')) || valor.contains(QLatin1Char('\r'))) return false;
    return aparar(valor) == valor;
}
}  // namespace

bool gravarArquivoConfiguracao(const QString &caminho, const ValoresConexao &v) {
    // A value that would not read back as it is refuses the whole file,
    // nothing written. The password is written scrambled, with no blank at
    // its ends whatever it is.
    const QString senha = embaralharInteira(v.senha);
    for (const QString *valor : {&v.servidor, &v.banco, &v.usuario, &senha, &v.driver, &v.arquivo, &v.opcoes})
        if (!gravavel(*valor)) return false;
    for (const QString &no : v.outrosNos)
        if (!gravavel(no) || no.contains(QLatin1Char(',')) || no.isEmpty()) return false;
    // Written aside and then put in place whole: a station starting at the
    // same moment never reads a file half written.
    QSaveFile f(caminho);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QString t;
    t += QStringLiteral("[KORVANDE]\r\n");
    t += QStringLiteral("Servidor = ") + v.servidor + QStringLiteral("\r\n");
    t += QStringLiteral("Banco = ") + v.banco + QStringLiteral("\r\n");
    t += QStringLiteral("usuario=") + v.usuario + QStringLiteral("\r\n");
    t += QStringLiteral("Senha = ") + senha + QStringLiteral("\r\n");
    if (!v.driver.isEmpty()) t += QStringLiteral("Driver = ") + v.driver + QStringLiteral("\r\n");
    if (!v.arquivo.isEmpty()) t += QStringLiteral("Arquivo = ") + v.arquivo + QStringLiteral("\r\n");
    if (!v.opcoes.isEmpty()) t += QStringLiteral("Opcoes = ") + v.opcoes + QStringLiteral("\r\n");
    if (v.porta > 0) t += QStringLiteral("Porta = ") + QString::number(v.porta) + QStringLiteral("\r\n");
    if (v.esperaTravas > 0)
        t += QStringLiteral("EsperaTravas = ") + QString::number(v.esperaTravas) + QStringLiteral("\r\n");
    if (!v.outrosNos.isEmpty()) t += QStringLiteral("OutrosNos = ") + v.outrosNos.join(QStringLiteral(", ")) + QStringLiteral("\r\n");
    f.write(t.toUtf8());
    return f.commit();
}

bool garantirPadraoEmbutido() {
    QDir pasta(pastaConfiguracao());
    if (!pasta.exists() && !QDir().mkpath(pasta.path())) return false;
    QFile::setPermissions(pasta.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (QFile::exists(pasta.filePath(QStringLiteral("KORVANDE18.INI")))) return true;
    // KORVANDE18.INI, whose presence says the default is made, is written
    // last: a station starting at the same moment reads all nine or none.
    QStringList feitos;
    QList<Chave> ordem(std::begin(CHAVES) + 1, std::end(CHAVES));
    ordem.append(CHAVES[0]);
    for (const auto &c : ordem) {
        const QString nome = QString::fromLatin1(c.arquivo);
        if (feitos.contains(nome)) continue;
        feitos << nome;
        const QString caminho = pasta.filePath(nome);
        if (QFile::exists(caminho)) continue;
        ValoresConexao v;
        v.servidor = QStringLiteral("localhost");
        v.driver = QStringLiteral("QSQLITE");
        const bool cep = nome == QLatin1String("KORVANDE18_CEP.INI");
        v.banco = cep ? QStringLiteral("korvande18_cep") : QStringLiteral("korvande");
        v.arquivo = pasta.filePath(cep ? QStringLiteral("korvande18_cep.db") : QStringLiteral("korvande.db"));
        if (!gravarArquivoConfiguracao(caminho, v)) return false;
    }
    return true;
}

QStringList arquivosExpostos() {
    QStringList r;
    QDir pasta(pastaConfiguracao());
    QStringList vistos;
    for (const auto &c : CHAVES) {
        const QString caminho = pasta.filePath(QString::fromLatin1(c.arquivo));
        if (vistos.contains(caminho) || !QFile::exists(caminho)) continue;
        vistos << caminho;
        auto p = QFile::permissions(caminho);
        if (p & (QFileDevice::ReadGroup | QFileDevice::ReadOther)) r << caminho;
    }
    return r;
}

}  // namespace korv

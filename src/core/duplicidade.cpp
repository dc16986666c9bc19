#include "core/duplicidade.h"

#include "core/banco.h"
#include "core/entidades.h"
#include "platform/dialogs.h"

#include <optional>

namespace korv {

namespace {

// A document with no letter or digit (an empty box, the blank mask) is no
// document: the earlier records that kept it hold none either.
bool semLetrasNemDigitos(const QString &s) {
    for (QChar c : s)
        if (c.isLetterOrNumber()) return false;
    return true;
}

struct Documento {
    QString tabela, coluna, documento, mensagem;  // documento: as typed, punctuation included
    qint64 crs = 0;
    // The client register's repair (process 45): its own row, when it is
    // the first one found, lets the client through.
    bool reparoDeCliente = false;
    bool cliente = false;
};

// The document that the last check let pass: the save that follows checks
// it again, under its lock, in the transaction that writes it.
std::optional<Documento> &verificado() {
    static std::optional<Documento> d;
    return d;
}

// The text of the type's message naming the row that holds the document,
// or "" when none does. A deleted row still holds its document. For the
// client types the first row found decides. Any other type leaves the
// record's own row out: a save of a record that keeps its document would
// else be refused as a duplicate of itself.
QString procurar(Conexao &c, const Documento &d) {
    if (d.cliente)
        TEXTO_SQL = QStringLiteral("SELECT CRS, RAZAO_SOCIAL FROM %1 WHERE %2 = ?").arg(d.tabela, d.coluna);
    else
        TEXTO_SQL = QStringLiteral("SELECT CRS, RAZAO_SOCIAL FROM %1 WHERE %2 = ? AND CRS <> ?").arg(d.tabela, d.coluna);
    Recordset rs(&c, TEXTO_SQL, d.cliente ? QVariantList{d.documento} : QVariantList{d.documento, d.crs});
    if (rs.EOF_()) return {};
    QString texto;
    if (!d.reparoDeCliente || rs.texto(QStringLiteral("CRS")).toLongLong() != d.crs)
        texto = d.mensagem + rs.texto(QStringLiteral("CRS")) + QLatin1Char('-') + rs.texto(QStringLiteral("RAZAO_SOCIAL"));
    rs.Close();
    return texto;
}

}  // namespace

bool VERIFICAR_CNPJ_CPF_DUPLICADO(qint16 pse, qint64 crs, const QString &idtrs, qint16 idcrs, qint64 cmun,
                                  const QString &classe, const QString &documento, const QString &documento2,
                                  const QString &uf) {
    Q_UNUSED(idcrs);
    Q_UNUSED(cmun);
    Q_UNUSED(documento2);
    Q_UNUSED(uf);
    verificado().reset();
    const bool juridica = classe == QLatin1String("PESSOA JURIDICA");
    const int tipo = idtrs.trimmed().toInt();
    // The registry says which documents each type's table is searched for.
    const EntidadeTipo *r = entidade(tipo);
    const bool procura = r && !r->mensagemDuplicado.isEmpty() && (juridica ? r->cnpj : r->cpf);
    if (!procura || semLetrasNemDigitos(documento)) return true;

    const bool cliente = tipo == 1 || tipo == 2;
    Documento d;
    d.tabela = r->tabela;
    d.coluna = juridica ? QStringLiteral("CNPJ") : QStringLiteral("CPF");
    d.documento = documento;
    d.mensagem = r->mensagemDuplicado;
    d.crs = crs;
    d.cliente = cliente;
    d.reparoDeCliente = cliente && pse == 45;
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    const QString texto = procurar(c, d);
    FECHAR_CONEXAO();
    if (texto.isEmpty()) {
        verificado() = d;
        return true;
    }
    MsgBox(texto);
    return false;
}

void esquecerDocumentoVerificado() { verificado().reset(); }

struct DocumentoGuardado {
    Documento d;
};

GuardaDocumento::GuardaDocumento(Conexao &c) : m_c(c) {
    if (!verificado()) return;
    m_doc = std::make_unique<DocumentoGuardado>(DocumentoGuardado{*verificado()});
    const Documento &d = m_doc->d;
    m_trava = std::make_unique<TravaNomeada>(c, QStringLiteral("korvande_doc:%1:%2:%3")
                                                    .arg(d.tabela.toLower(), d.coluna, d.documento.toUpper()));
}

GuardaDocumento::~GuardaDocumento() = default;

QString GuardaDocumento::conferir() {
    verificado().reset();
    if (!m_doc) return {};
    // On a cluster the lock above holds on this node only: the guard's row
    // holds across the nodes, and the search reads what all of them stored.
    const Documento &d = m_doc->d;
    const GuardaEntreNos entreNos(m_c, QStringLiteral("korvande_doc:%1:%2:%3").arg(d.tabela.toLower(), d.coluna, d.documento.toUpper()));
    return procurar(m_c, d);
}

}  // namespace korv

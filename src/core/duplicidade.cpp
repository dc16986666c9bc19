#include "core/duplicidade.h"

#include "core/banco.h"
#include "core/entidades.h"
#include "platform/dialogs.h"

#include <optional>

namespace korv {

namespace {

// The stored document with the mask's punctuation (and a masked box's
// prompt characters) taken out and its letters in capitals, in SQL both
// engines speak.
QString semPontuacao(const QString &coluna) {
    QString e = coluna;
    for (const char *p : {".", "/", "-", " ", "_", ","})
        e = QStringLiteral("REPLACE(%1, '%2', '')").arg(e, QLatin1String(p));
    return QStringLiteral("UPPER(%1)").arg(e);
}

// The letters and digits of a document, letters in capitals: an
// alphanumeric CNPJ differs from another by its letters as well.
QString letrasEDigitos(const QString &s) {
    QString d;
    for (QChar c : s) {
        const QChar m = c.toUpper();
        if ((m >= QLatin1Char('0') && m <= QLatin1Char('9')) || (m >= QLatin1Char('A') && m <= QLatin1Char('Z'))) d += m;
    }
    return d;
}

}  // namespace

namespace {

struct Documento {
    QString tabela, coluna, documento, mensagem;  // documento: its letters and digits
    qint64 crs = 0;
};

// The document that the last check let pass: the save that follows checks
// it again, under its lock, in the transaction that writes it.
std::optional<Documento> &verificado() {
    static std::optional<Documento> d;
    return d;
}

// The text of the type's message naming the row that holds the document,
// or "" when no other row does. A deleted row still holds its document.
QString procurar(Conexao &c, const Documento &d) {
    TEXTO_SQL = QStringLiteral("SELECT CRS, RAZAO_SOCIAL FROM %1 WHERE %2 = ? AND CRS <> ? ORDER BY CRS")
                    .arg(d.tabela, semPontuacao(d.coluna));
    Recordset rs(&c, TEXTO_SQL, {d.documento, d.crs});
    if (rs.EOF_()) return {};
    const QString texto =
        d.mensagem + rs.texto(QStringLiteral("CRS")) + QLatin1Char('-') + rs.texto(QStringLiteral("RAZAO_SOCIAL"));
    rs.Close();
    return texto;
}

}  // namespace

bool VERIFICAR_CNPJ_CPF_DUPLICADO(qint16 pse, qint64 crs, const QString &idtrs, qint16 idcrs, qint64 cmun,
                                  const QString &classe, const QString &documento, const QString &documento2,
                                  const QString &uf) {
    Q_UNUSED(pse);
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
    const QString doc = letrasEDigitos(documento);
    if (!procura || doc.isEmpty()) return true;

    const Documento d{r->tabela, juridica ? QStringLiteral("CNPJ") : QStringLiteral("CPF"), doc, r->mensagemDuplicado,
                      crs};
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
                                                    .arg(d.tabela.toLower(), d.coluna, d.documento));
}

GuardaDocumento::~GuardaDocumento() = default;

QString GuardaDocumento::conferir() {
    verificado().reset();
    if (!m_doc) return {};
    // On a cluster the lock above holds on this node only: the guard's row
    // holds across the nodes, and the search reads what all of them stored.
    const Documento &d = m_doc->d;
    const GuardaEntreNos entreNos(m_c, QStringLiteral("korvande_doc:%1:%2:%3").arg(d.tabela.toLower(), d.coluna, d.documento));
    return procurar(m_c, d);
}

}  // namespace korv

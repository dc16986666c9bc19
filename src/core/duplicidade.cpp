#include "core/duplicidade.h"

#include "core/banco.h"
#include "platform/dialogs.h"

#include <optional>

namespace korv {

namespace {

struct Registro {
    int tipo;
    const char *tabelaCnpj;  // nullptr: legal persons are not searched
    const char *tabelaCpf;   // nullptr: natural persons are not searched
    const char *mensagem;
};

const Registro REGISTROS[] = {
    {1, "sis_rs_cliente", "sis_rs_cliente", "ESTE CLIENTE JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS "},
    {2, "sis_rs_cliente", "sis_rs_cliente", "ESTE CLIENTE JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS "},
    {3, nullptr, "SIS_RS_FUNCIONARIO", "ESTE FUNCIONARIO JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS "},
    {4, "SIS_RS_FORNECEDOR", "SIS_RS_FORNECEDOR", "ESTE FORNECEDOR JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS "},
    {5, "SIS_RS_ORGAOPUBLICO", nullptr, "ESTE ORGÃO PUBLICO JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS "},
    {6, "SIS_RS_TRANSPORTADORA", nullptr, "ESTA TRANSPORTADORA JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS "},
    {7, nullptr, "SIS_RS_SOCIO", "ESTE SOCIO JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS "},
    {8, "sis_rs_instituicao_financeira", nullptr, "ESTE BANCO JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS "},
    {9, "SIS_RS_ADMINISTRADORA", nullptr, "ESTA ADMINISTRADORA JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS "},
    {10, "SIS_RS_EMPRESA", nullptr, "ESTA EMPRESA JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS "},
    {11, "SIS_RS_CONTABILIDADE", nullptr, "ESTA CONTABILIDADE JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS "},
    {12, "SIS_RS_RAZAOAUTO", "SIS_RS_RAZAOAUTO", "ESTE CLIENTE AUTORIZADO JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS "},
    {13, nullptr, "SIS_RS_CONVIDADO", "ESTE CONVIDADO JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS "},
    {14, "SIS_RS_AGENDA", "SIS_RS_AGENDA", "ESTE CONTATO DA AGENDA JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS "},
    {15, "SIS_RS_CONDOMINIO", nullptr, "ESTE CONDOMINIO JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS "},
    {25, "SIS_RS_SINDICATO", nullptr, "ESTE SINDICATO JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS "},
    {26, "SIS_RS_PSSERVICO", nullptr, "ESTE PRESTADOR DE SERVIÇO JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS "},
};

// The stored document with the mask's punctuation (and a masked box's
// prompt characters) taken out, in SQL both engines speak.
QString semPontuacao(const QString &coluna) {
    QString e = coluna;
    for (const char *p : {".", "/", "-", " ", "_", ","})
        e = QStringLiteral("REPLACE(%1, '%2', '')").arg(e, QLatin1String(p));
    return e;
}

QString digitos(const QString &s) {
    QString d;
    for (QChar c : s)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) d += c;
    return d;
}

}  // namespace

namespace {

struct Documento {
    QString tabela, coluna, digitos, mensagem;
    qint64 crs = 0;
};

// The document that the last check let pass: the save that follows checks
// it again, under its lock, in the transaction that writes it.
std::optional<Documento> &verificado() {
    static std::optional<Documento> d;
    return d;
}

// The text of the type's message naming the row that holds the document,
// or "" when no other live row does.
QString procurar(Conexao &c, const Documento &d) {
    TEXTO_SQL = QStringLiteral("SELECT CRS, RAZAO_SOCIAL FROM %1 WHERE %2 = ? AND CRS <> ? "
                               "AND (SIT_REG IS NULL OR SIT_REG <> 'X') ORDER BY CRS")
                    .arg(d.tabela, semPontuacao(d.coluna));
    Recordset rs(&c, TEXTO_SQL, {d.digitos, d.crs});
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
    const Registro *r = nullptr;
    for (const auto &x : REGISTROS)
        if (x.tipo == tipo) r = &x;
    const char *tabela = r ? (juridica ? r->tabelaCnpj : r->tabelaCpf) : nullptr;
    const QString doc = digitos(documento);
    if (!tabela || doc.isEmpty()) return true;

    const Documento d{QLatin1String(tabela), juridica ? QStringLiteral("CNPJ") : QStringLiteral("CPF"), doc,
                      QString::fromUtf8(r->mensagem), crs};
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

GuardaDocumento::GuardaDocumento(Conexao &c) : m_c(c) {
    if (!verificado()) return;
    const Documento &d = *verificado();
    m_trava = std::make_unique<TravaNomeada>(c, QStringLiteral("korvande_doc:%1:%2:%3")
                                                    .arg(d.tabela.toLower(), d.coluna, d.digitos));
}

GuardaDocumento::~GuardaDocumento() = default;

QString GuardaDocumento::conferir() {
    if (!verificado()) return {};
    const Documento d = *verificado();
    verificado().reset();
    return procurar(m_c, d);
}

}  // namespace korv

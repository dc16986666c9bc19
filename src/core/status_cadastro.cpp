/*
 * Turns a status code into flag letters followed by a status text, from two constant tables, and
 * decides whether a purchasing operation may go on for a supplier. The text lookups read no
 * database and share one template that walks the table they pass. The purchasing check reads the
 * supplier's code and text, closes the recordset and releases the shared connection, then applies
 * the rule of the process code. Each rule only fills in a message; one left empty at the end lets
 * the operation go on.
 */
#include "core/status_cadastro.h"

#include "core/banco.h"
#include "core/consulta.h"
#include "platform/dialogs.h"

namespace korv {

namespace {

// The two strings are joined with no separator, so a reader can split them only by the letter
// count of the table: 8 for clients, 6 for suppliers.
struct Status {
    int sps;
    const char *letras;
    const char *texto;
};

const Status CLIENTE[] = {
    {820, "ALEEEEEE", "CADASTRO  NOVO"},      {821, "AAALEEEE", "CADASTRO  NOVO"},
    {822, "LEEEEEEE", "RESTRIÇÃO FISCAL"},    {823, "AAAAEEEE", "CADASTRO FINANCEIRO"},
    {824, "AAAAAAAA", "CADASTRO ATIVO"},      {825, "AAAAAAEE", "CADASTRO ATIVO"},
    {826, "AAAAAAAA", "CADASTRO ATIVO"},      {827, "AAAAAAAE", "SEM ATIVIDADE"},
    {828, "AAAAAAAE", "SEM ATIVIDADE"},       {829, "AAAAAAAE", "SEM ATIVIDADE"},
    {830, "AAAAAAAE", "SEM ATIVIDADE"},       {831, "AEEEEEEE", "DESATIVADO"},
    {832, "AEEEEEEE", "EXCLUIDO"},
};

const Status FORNECEDOR[] = {
    {833, "AALEEE", "CADASTRO FISCAL"},      {834, "AAALEE", "CADASTRO FINANCEIRO"},
    {835, "AAAALE", "CADASTRO COMPRA"},      {836, "LEEEEE", "RESTRIÇÃO FINANCEIRO"},
    {837, "LEEEEE", "RESTRICAO CPRA"},       {838, "LEEEEE", "RESTRICAO CTRLQP"},
    {839, "LEEEEE", "RESTRIÇÃO FISCAL"},     {840, "AAAAAA", "CADASTRO ATIVO"},
    {841, "AEEEEE", "EXCLUIDO"},             {842, "AEEEEE", "DESATIVADO"},
    {843, "AEEEEE", "EXCLUIDO"},
};

// `posicoes` must equal the letter count of the table's rows, or an unknown code would give a map
// of another width. For suppliers, 835 gives "AAAALECADASTRO COMPRA" and 999 gives "EEEEEE".
template <size_t N>
QString textoStatus(const Status (&tabela)[N], int sps, int posicoes) {
    for (const auto &s : tabela)
        if (s.sps == sps) return QString::fromLatin1(s.letras) + QString::fromUtf8(s.texto);
    return QString(posicoes, QLatin1Char('E'));
}

const char *const ATENCAO = "Atenção !";

}  // namespace

QString BUSCAR_STATUS_CADASTRO_CLIENTE(qint16 sps) { return textoStatus(CLIENTE, sps, 8); }

QString BUSCAR_STATUS_CADASTRO_FORNECEDOR(qint16 sps) { return textoStatus(FORNECEDOR, sps, 6); }

bool VERIFICAR_STATUS_FORNECEDOR_COMPRA(qint32 crs, qint32 pse) {
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    // The left join keeps a supplier whose code has no row in ZTR_STATUS, so its code is still
    // judged below.
    TEXTO_SQL = QStringLiteral(
        "SELECT F.SPS AS SPS, Z.STATUS AS STATUS FROM SIS_RS_FORNECEDOR_CPRA C "
        "INNER JOIN SIS_RS_FORNECEDOR F ON F.CRS = C.CRS "
        "LEFT JOIN ZTR_STATUS Z ON Z.SPS = F.SPS "
        "WHERE C.CRS = ? AND F.SIT_REG = 'E'");
    Recordset rs(&c, TEXTO_SQL, {crs});
    // No row means the supplier has no purchase record or its SIT_REG is not 'E'; every operation
    // then passes, 1330 included.
    if (rs.EOF_()) {
        rs.Close();
        FECHAR_CONEXAO();
        return true;
    }
    // An empty status code matches none of the codes below.
    const bool semCodigo = rs.nulo(QStringLiteral("SPS"));
    const qint32 sps = semCodigo ? -1 : inteiro32(rs, QStringLiteral("SPS"));
    const QString nome = rs.texto(QStringLiteral("STATUS"));
    rs.Close();
    FECHAR_CONEXAO();

    const QString verifique = QStringLiteral("POR FAVOR VERIFIQUE O STATUS DO PROCESSO -> ");
    const QString atencao = QString::fromUtf8(ATENCAO);
    QString msg;
    Icone icone = Icone::Nenhum;
    QString titulo;
    // A null code makes every comparison false, so no rule but the first refuses.
    if (semCodigo && pse != 1330) return true;
    switch (pse) {
    // Reaching this case is the refusal itself: a purchase record was found, whatever its status
    // code.
    case 1330:
        msg = QStringLiteral("ESTE FORNECEDOR JA POSSUI CADASTRO DE COMPRA,POR FAVOR UTILIZE A OPÇÃO MANUTENÇÃO ");
        icone = Icone::Informacao;
        titulo = atencao;
        break;
    case 1332:
        if (sps != 835 && sps != 840) msg = verifique + nome + QStringLiteral("<- INFORME AO SUPERVISOR");
        break;
    case 1025:
        if (sps != 840)
            msg = verifique + nome +
                  QStringLiteral("<- INFORME AO SUPERVISOR-FORNECEDOR NÃO ESTA HABILITADO A FORNECER COTAÇÃO.");
        break;
    case 1333:
        // 837 has a message of its own here, and is the one code that 1334 accepts. So a supplier
        // at 837 is refused for 1333 and passes 1334, and one at 840 the other way round.
        if (sps == 837) {
            msg = QStringLiteral("ESTE FORNECEDOR NÃO PODE SER NOTIFICADO ,POIS O MESMO JA ESTA NOTIFICADO,POR "
                                 "FAVOR VERIFIQUE O STATUS DO PROCESSO ");
            icone = Icone::Informacao;
            titulo = atencao;
        } else if (sps != 840) {
            msg = verifique + nome + QStringLiteral("E INFORME AO SUPERVISOR");
        }
        break;
    case 1334:
        if (sps != 837) {
            msg = QStringLiteral("ESTE FORNECEDOR NÃO PODE SER DESNOTIFICADO ,POIS O MESMO NÃO ESTA NOTIFICADO,POR "
                                 "FAVOR VERIFIQUE O STATUS DO PROCESSO ");
            icone = Icone::Informacao;
            titulo = atencao;
        }
        break;
    case 152:
        if (sps != 840) msg = verifique + nome + QStringLiteral("<- INFORME AO SUPERVISOR");
        break;
    default:
        break;
    }
    // A process code without a case above ends here with no message and passes.
    if (msg.isEmpty()) return true;
    MsgBox(msg, Botoes::Ok, icone, titulo);
    return false;
}

}  // namespace korv
